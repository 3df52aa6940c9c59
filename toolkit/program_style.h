#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace toolkit {

// The application's style, with the few pictures the window asks of it at
// start drawn by the program itself.
//
// Qt's styles load some of their pictures from PNG files, and reading an
// image file the usual way makes Qt open every image-format plugin it has (to
// ask each one whether it knows the data). Two such pictures are needed
// before the first frame: the icon of the menu bar's extension button (shown
// only when the menus do not fit), which is drawn here, and Fusion's group
// box frame, which is read here from Qt's own PNG with the built-in PNG
// reader alone and drawn as Fusion draws it. That keeps every image plugin
// out of the process at start. Everything else is the style the application
// would have used anyway, the one chosen by the desktop or by -style /
// QT_STYLE_OVERRIDE.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps a new instance of the style named `baseStyle`.
    explicit ProgramStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Fusion's group box frame, read once; null for another base style or
    // if this Qt has no such picture.
    QPixmap groupBoxFrame_;
};

// Makes the application's style a ProgramStyle over the style it would use
// otherwise. Call once, after the QApplication exists and before the first
// widget is built.
void useProgramStyle();

} // namespace toolkit
