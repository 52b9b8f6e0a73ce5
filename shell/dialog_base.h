// A modal dialog made from a dialog template: creation, the routing of its
// messages to member handlers, its own modal loop and the data exchange hook.
// The platform's DialogBox has no step between taking a message from the
// queue and handing it to the dialog manager, so the loop here is our own:
// every queued message passes PreTranslateMessage first.
#pragma once

#include "shell/message_route.h"
#include "shell/win32.h"

namespace mevrolt {

class DialogBase {
public:
    // parent: the owner; none means the application's main window or, without
    // one, the window that is active when the dialog starts.
    explicit DialogBase(int templateId, HWND parent = nullptr);
    virtual ~DialogBase();
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // Creates the window, disables the owner, runs the modal loop until
    // EndDialog, enables the owner and destroys the window. -1 when the
    // window could not be created.
    INT_PTR DoModal();

    // The pieces of DoModal, for a caller that pumps messages itself: Create
    // makes and shows the window (OnInitDialog has run when it returns);
    // ProcessMessage is what the modal loop does with each queued message.
    bool Create(HWND owner);
    void ProcessMessage(MSG& message);
    bool Ended() const { return ended_; }
    INT_PTR Result() const { return result_; }

    HWND Handle() const { return hwnd_; }
    void EndDialog(INT_PTR result);
    // Pull (true) or push (false) through DoDataExchange.
    bool UpdateData(bool pull) { return DoDataExchange(pull); }

protected:
    // Fills the lists from the template's initialisation data and pushes;
    // TRUE lets the dialog manager put the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual bool DoDataExchange(bool pull);
    // TRUE when the message was handled and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG& message);
    // After each queued message has been handled: whatever it changed (the
    // focus, say) has happened by now, whichever way it came.
    virtual void AfterMessage();
    // A derived class consults its own table first, then calls this one.
    virtual RouteResult Route(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnOK();
    virtual void OnCancel();

    HINSTANCE Instance() const;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HWND ResolveOwner() const;

    static const std::array<MessageRoute<DialogBase>, 2> kRoutes;

    int templateId_;
    HWND parent_;
    HWND hwnd_ = nullptr;
    bool ended_ = false;
    INT_PTR result_ = 0;
};

}  // namespace mevrolt
