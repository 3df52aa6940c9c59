#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>

namespace toolkit {

// A picture stretched to fill the box exactly (the aspect ratio is not kept).
//
// The box holds the encoded picture and decodes it, at the box's size in
// device pixels, the first time it is painted at that size; a picture that
// cannot be decoded leaves the box empty and costs nothing more.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    // Decodes `data` to exactly `size` pixels; a null image on failure.
    using Decoder = std::function<QImage(const QByteArray& encoded, QSize size)>;

    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(QByteArray encoded, Decoder decoder);
    bool hasPicture() const { return !data_.isEmpty(); }

    // The image as last decoded for painting (null before the first paint or
    // when the data cannot be decoded).
    const QImage& decoded() const { return cache_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray data_;
    Decoder decoder_;
    QImage cache_;
    QSize cacheSize_;
};

} // namespace toolkit
