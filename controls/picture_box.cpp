#include "controls/picture_box.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QThreadPool>

#include <cmath>
#include <mutex>

namespace controls {

namespace {

// Screen readers see a picture box as a graphic, named by its accessible name.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* box = qobject_cast<PictureBox*>(object);
    if (box && className == QLatin1StringView(PictureBox::staticMetaObject.className()))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    return nullptr;
}

} // namespace

// What a decode on a worker thread knows of its box. The box clears `box`
// under the mutex when it is destroyed; a decode posts its result only under
// the same mutex and only to a box still there. QObject's destructor, which
// runs after ours, drops a result posted but not yet delivered.
struct PictureBox::Link {
    std::mutex mutex;
    PictureBox* box;
};

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), link_(new Link{{}, this})
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(factoryInstalled);
}

PictureBox::~PictureBox()
{
    const std::lock_guard lock(link_->mutex);
    link_->box = nullptr;
}

void PictureBox::setPicture(QByteArray encoded, Decoder decoder)
{
    data_ = std::move(encoded);
    decoder_ = std::move(decoder);
    cache_ = QImage();
    decodedSize_ = QSize();
    decoding_ = false;
    ++job_; // a decode of the previous picture is no longer wanted
    if (hasPicture() && decoder_ && !size().isEmpty())
        startDecode(devicePixels());
    update();
}

QSize PictureBox::devicePixels() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(width() * dpr)),
                 static_cast<int>(std::ceil(height() * dpr)));
}

void PictureBox::startDecode(QSize device)
{
    decodedSize_ = device;
    decoding_ = true;
    const quint64 job = ++job_;
    const qreal dpr = devicePixelRatioF();
    QThreadPool::globalInstance()->start(
        [link = link_, data = data_, decoder = decoder_, device, dpr, job] {
            QImage image = decoder(data, device);
            if (!image.isNull())
                image.setDevicePixelRatio(dpr);
            const std::lock_guard lock(link->mutex);
            if (PictureBox* box = link->box) {
                QMetaObject::invokeMethod(
                    box,
                    [box, job, image = std::move(image)]() mutable {
                        box->takeDecoded(job, std::move(image));
                    },
                    Qt::QueuedConnection);
            }
        });
}

void PictureBox::takeDecoded(quint64 job, QImage image)
{
    if (job != job_)
        return; // superseded by another picture or size
    decoding_ = false;
    cache_ = std::move(image);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (!hasPicture() || !decoder_ || width() <= 0 || height() <= 0)
        return;
    const QSize device = devicePixels();
    if (device != decodedSize_)
        startDecode(device);
    if (cache_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), cache_);
}

} // namespace controls
