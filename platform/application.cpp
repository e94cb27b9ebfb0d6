/*
 * Connects the component model to the backend's loop. Run shows the main form, then the backend
 * keeps calling back, which runs queued clicks before answering whether to stop. An exception
 * caught in a click ends in HandleException, whose showingModal_ flag makes controls report
 * themselves disabled and QueueClick drop requests meanwhile.
 */
#include "application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "application_title.h"
#include "codepage.h"
#include "exception_guard.h"
#include "exception_report.h"
#include "exceptions.h"
#include "form.h"

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend)
    : TComponent(nullptr), backend_(std::move(backend)) {
    // Thrown before the assignment, so the first application object stays registered.
    if (Application) throw std::logic_error("there is one application object");
    Application = this;
}

TApplication::~TApplication() {
    DestroyComponents();  // the forms still need the backend
    Application = nullptr;
}

void TApplication::Initialize(const ResourceLookup& resources) {
    title_ = Utf8ToAnsi(TitleFromExePath(backend_->ExecutablePath()));
    if (const auto bytes = resources("mainicon.ico"); !bytes.empty()) icon_.LoadFromBytes(bytes);
}

void TApplication::Run() {
    if (mainForm_) {
        const auto command = backend_->StartupShowCommand();
        mainForm_->Show(command ? WindowStateForShowCommand(*command) : TWindowState::wsNormal);
    }
    backend_->Run([this] {
        RunQueuedClicks();
        return terminated_;
    });
}

void TApplication::QueueClick(TControl& control) {
    if (showingModal_ || !control.AccessibleStates().enabled) return;
    queuedClicks_.push_back(&control);
    backend_->Wake();
}

void TApplication::RunQueuedClicks() {
    // A click may queue none (the error box ignores them) but may free a control, which
    // leaves the queue through ForgetQueued: take each from the front as it runs.
    while (!queuedClicks_.empty() && !terminated_) {
        // Taken out before the click runs, since the click may free the control. The state is
        // asked again because it may have changed since queueing.
        auto* control = queuedClicks_.front();
        queuedClicks_.erase(queuedClicks_.begin());
        if (control->AccessibleStates().enabled) Guarded([control] { control->Click(); });
    }
}

void TApplication::ForgetQueued(const TControl& control) {
    // Removes every entry, as one control may be queued several times.
    std::erase(queuedClicks_, &control);
}

void TApplication::HandleException(const std::exception& error) {
    // The report is modal, whoever shows it.
    const struct Restore {
        // Puts back the earlier value, even when OnException throws: a report nested in another
        // leaves the flag true for the outer one.
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{showingModal_, std::exchange(showingModal_, true)};
    if (OnException) {
        OnException(error);
        return;
    }
    const auto* exception = dynamic_cast<const Exception*>(&error);
    backend_->ShowError(title_,
                        ExceptionReportText(exception ? exception->Message() : error.what()));
}
