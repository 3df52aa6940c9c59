#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace controls {

// A picture stretched to fill the box exactly (the aspect ratio is not kept).
//
// The box holds the encoded picture and decodes it at the box's size in
// device pixels on a worker thread (Qt's global thread pool), so that neither
// building the window nor painting it waits for a decode. The decode starts
// as soon as the picture is set, at the size the box has then, and again
// whenever a paint finds the box at another size in device pixels (resized,
// or moved to a screen of another pixel ratio). Until the first decode is
// ready the box paints nothing; after a change of size it keeps painting the
// last picture stretched until the new one is ready. A picture that cannot be
// decoded leaves the box empty and is not decoded again at the same size.
//
// The box may be destroyed while a decode is running: the decode finishes on
// its thread and its result is dropped.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool decoding READ isDecoding)

public:
    // Decodes `encoded` to exactly `size` pixels; a null image on failure.
    // Called on a worker thread, possibly while the GUI thread runs other
    // code, so it must keep no unguarded shared state.
    using Decoder = std::function<QImage(const QByteArray& encoded, QSize size)>;

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    void setPicture(QByteArray encoded, Decoder decoder);
    bool hasPicture() const { return !data_.isEmpty(); }

    // The image as last decoded for painting (null until the first decode is
    // ready, or when the data cannot be decoded).
    const QImage& decoded() const { return cache_; }
    // Whether a decode for the box's current picture and size is still running.
    bool isDecoding() const { return decoding_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Link;

    QSize devicePixels() const;
    void startDecode(QSize device);
    void takeDecoded(quint64 job, QImage image);

    QByteArray data_;
    Decoder decoder_;
    QImage cache_;
    // The size in device pixels of the running or the last decode.
    QSize decodedSize_;
    quint64 job_ = 0;
    bool decoding_ = false;
    std::shared_ptr<Link> link_;
};

} // namespace controls
