#pragma once

#include <QString>

class QWidget;

namespace controls {

// The program's only means of reporting: a modal message box with one "OK"
// and a modal question box with "&Yes" (the default) and "&No". Tests put a
// scripted implementation in place of the real boxes.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows `text` and returns when the user has closed the box.
    virtual void message(const QString& text) = 0;
    // Asks `text`; true only for the answer Yes. Esc or closing the box is No.
    virtual bool question(const QString& text) = 0;
};

// The real boxes: no icon, captioned with the application title, centred on
// the screen, application-modal.
class QtDialogs final : public Dialogs {
public:
    // Whether a box draws a line along its own edge. Wayland desktops that
    // leave the frame to the program give it only a title bar of the window's
    // colour, so the box would merge into the window behind it.
    enum class Edge { WhereTheDesktopDrawsNone, Always };

    // `owner` is the window the boxes belong to (may be null).
    explicit QtDialogs(QWidget* owner = nullptr, Edge edge = Edge::WhereTheDesktopDrawsNone)
        : owner_(owner), edge_(edge)
    {
    }
    void setOwner(QWidget* owner) { owner_ = owner; }

    void message(const QString& text) override;
    bool question(const QString& text) override;

private:
    bool drawsEdge() const;

    QWidget* owner_;
    Edge edge_;
};

} // namespace controls
