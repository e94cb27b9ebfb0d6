#include "application.h"

#include <stdexcept>

#include "application_title.h"
#include "codepage.h"
#include "exception_report.h"
#include "exceptions.h"
#include "form.h"

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend)
    : TComponent(nullptr), backend_(std::move(backend)) {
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
    backend_->Run([this] { return terminated_; });
}

void TApplication::HandleException(const std::exception& error) {
    if (OnException) {
        OnException(error);
        return;
    }
    const auto* exception = dynamic_cast<const Exception*>(&error);
    backend_->ShowError(title_,
                        ExceptionReportText(exception ? exception->Message() : error.what()));
}
