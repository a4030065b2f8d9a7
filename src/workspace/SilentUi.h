#pragma once

#include "workspace/UiPort.h"

namespace kelvarin::workspace {

// A UI port that shows nothing and gives one answer to every question: for benchmarks, fuzzing and
// tests that measure or drive the calculation alone.
class SilentUi : public UiPort {
public:
    explicit SilentUi(MessageAnswer answer = MessageAnswer::Ok) : m_answer(answer) {}
    void focus(std::string_view) override {}
    MessageAnswer message(std::string_view, MessageIcon, MessageButtons, std::string_view) override {
        return m_answer;
    }
    void setPrintingAvailable(bool) override {}
    void setBusy(bool) override {}
    void refresh() override {}

private:
    MessageAnswer m_answer;
};

} // namespace kelvarin::workspace
