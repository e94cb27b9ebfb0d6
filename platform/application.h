#pragma once
// The application object: it owns the forms, runs the loop until the main form closes and
// reports exceptions that escape the handling of input.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "component.h"
#include "control.h"
#include "icon.h"

class TForm;

class TApplication : public TComponent {
  public:
    explicit TApplication(std::unique_ptr<Backend> backend);
    ~TApplication() override;

    // Takes the title from the executable's file name and the icon from the resource
    // "mainicon.ico" (the icon MAINICON).
    void Initialize(const ResourceLookup& resources);
    const std::string& Title() const { return title_; }  // Windows-1251
    void SetTitle(std::string title) { title_ = std::move(title); }
    const TIcon& Icon() const { return icon_; }
    TIcon& Icon() { return icon_; }

    // Creates a form owned by the application; the first one becomes the main form.
    template <class F>
    void CreateForm(F*& reference) {
        reference = new F(this);
        if (!mainForm_) mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form as the start-up show command says and handles input until
    // Terminate.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    // An assistive technology's click on a control, run later from the loop inside the
    // exception guard, not inside the technology's call: a click may open the modal error
    // box. Ignored while that box is open (the windows take no input then) or the control
    // cannot take input.
    void QueueClick(TControl& control);
    // Runs the clicks queued so far, in order; the loop calls it.
    void RunQueuedClicks();
    // A control that goes leaves the queue.
    void ForgetQueued(const TControl& control);
    // The error box is open.
    bool ShowingModal() const { return showingModal_; }

    // Reports an exception that escaped the handling of input; the loop goes on.
    std::function<void(const std::exception&)> OnException;
    void HandleException(const std::exception& error);

    Backend& GetBackend() { return *backend_; }

  private:
    std::unique_ptr<Backend> backend_;
    std::string title_;
    TIcon icon_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool showingModal_ = false;
    std::vector<TControl*> queuedClicks_;
};

// The one application object of the program, set while it exists.
extern TApplication* Application;
