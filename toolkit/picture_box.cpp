/*
 * Keeps a picture encoded and paints it from a decoded copy cached for the current size in device
 * pixels. setPicture() only stores the data and empties the cache; the decoding waits for
 * paintEvent().
 */
#include "toolkit/picture_box.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace toolkit {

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

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(factoryInstalled);
}

void PictureBox::setPicture(QByteArray encoded, Decoder decoder)
{
    data_ = std::move(encoded);
    decoder_ = std::move(decoder);
    cache_ = QImage();
    // An invalid size equals no device size, so the next paint decodes.
    cacheSize_ = QSize();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (data_.isEmpty() || !decoder_ || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = devicePixelRatioF();
    // Rounded up: 101 wide at a ratio of 1.5 is 151.5, hence 152 pixels.
    const QSize device(static_cast<int>(std::ceil(width() * dpr)),
                       static_cast<int>(std::ceil(height() * dpr)));
    if (device != cacheSize_) {
        // Stored before the result is known, so a failed decoding is not repeated at this size.
        cacheSize_ = device;
        cache_ = decoder_(data_, device);
        if (!cache_.isNull())
            cache_.setDevicePixelRatio(dpr);
    }
    if (cache_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), cache_);
}

} // namespace toolkit
