#pragma once

#include <QDialog>

namespace kelvarin::shell {

// TfrmDisclaim: the warranty disclaimer on a white panel. Fixed client area of 262 by 159
// pixels, no title-bar buttons.
class DisclaimerBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 262;
    static constexpr int kHeight = 159;
    static constexpr const char* kEffort =
        "Though effort was made to ensure the accuracy of these calculations,";
    static constexpr const char* kNote = "NOTE:";
    static constexpr const char* kWarranty =
        "there is  NO WARRANTY,  expressed or implied, for the accuracy or "
        "applicability of this information to your particular financial "
        "question.";
    static constexpr const char* kConsult =
        "Please consult your own financial advisor before making any financial decision.";

    explicit DisclaimerBox(QWidget* parent = nullptr);
};

} // namespace kelvarin::shell
