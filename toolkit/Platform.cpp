#include "toolkit/Platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <thread>
#include <utility>

namespace toolkit {

bool Platform::pumpEvents()
{
    if (ending())
        return false;
    ++depth_;
    const bool holdInput = depth_ > InputDepth;
    processEvents(holdInput);
    // What deeper pumps held is older than anything still to come: it goes first.
    if (!holdInput && !ending())
        releaseInput();
    --depth_;
    return !ending();
}

// Qt's QEventLoop::ExcludeUserInputEvents would hold input back in the window system's
// queue, but under X11 it holds the window manager's close request too (WM_DELETE_WINDOW
// counts as input there). So the pump runs every event, and this filter keeps the user's
// input as it reaches its widget, once routed.
class SystemPlatform::InputHold : public QObject {
public:
    bool holding = false;     // inside a pump deeper than the bound
    bool delivering = false;  // handing held input on
    QPointer<QObject> anyDepth;

    void release(const Platform& platform)
    {
        while (!held_.empty() && !platform.ending()) {
            Held next = std::move(held_.front());
            held_.pop_front();
            if (!next.target)
                continue;
            const bool wasDelivering = std::exchange(delivering, true);
            // notify() itself, not sendEvent(), keeps the event spontaneous: Qt gives the
            // focus on a click only then.
            QCoreApplication::instance()->notify(next.target, next.event.get());
            delivering = wasDelivering;
        }
        if (platform.ending())
            held_.clear();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (delivering || !event->isInputEvent() || !event->spontaneous() ||
            !target->isWidgetType())
            return false;
        // Once anything is held, later input waits behind it, so the order stays the user's.
        if (!holding && held_.empty())
            return false;
        // The closing control goes ahead, and so does a popup (a field's context menu): its
        // own event loop would wait for ever on input held behind the click that opened it.
        const QWidget* window = static_cast<QWidget*>(target)->window();
        if (target == anyDepth || window->windowType() == Qt::Popup)
            return false;
        held_.push_back({target, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }

private:
    struct Held {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    std::deque<Held> held_;
};

observer::CivilTime SystemPlatform::now() { return observer::JstOf(observer::Now()); }

void SystemPlatform::sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

SystemPlatform::SystemPlatform() : hold_(std::make_unique<InputHold>())
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(hold_.get());
}

SystemPlatform::~SystemPlatform() = default;

void SystemPlatform::takeInputAtAnyDepth(QObject* control) { hold_->anyDepth = control; }

void SystemPlatform::processEvents(bool holdInput)
{
    const bool wasHolding = std::exchange(hold_->holding, holdInput);
    const bool wasDelivering = std::exchange(hold_->delivering, false);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    hold_->holding = wasHolding;
    hold_->delivering = wasDelivering;
}

void SystemPlatform::releaseInput() { hold_->release(*this); }

}  // namespace toolkit
