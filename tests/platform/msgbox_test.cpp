/*
 * Checks which answer a message box counts as given when nobody answers it, for several sets of
 * buttons and default positions.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

TEST(MsgBox, TheDefaultButtonGivesTheAnswerOfABoxNobodyAnswers)
{
    const struct {
        MsgButtons buttons;
        MsgDefault default_button;
        MsgResult answer;
    } cases[] = {
        {MsgButtons::YesNo, MsgDefault::First, MsgResult::Yes},
        {MsgButtons::YesNo, MsgDefault::Second, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgDefault::Third, MsgResult::Cancel},
        {MsgButtons::OkCancel, MsgDefault::Second, MsgResult::Cancel},
        {MsgButtons::Ok, MsgDefault::Second, MsgResult::Ok},  // past the last button: the first
        {MsgButtons::YesNo, MsgDefault::Third, MsgResult::Yes},
    };
    for (const auto& c : cases) {
        // The default's position picks the button: Second of YesNo is No. YesNo has no third
        // button, so Third falls back to Yes.
        EXPECT_EQ(MsgBox_Default_Answer(
                      MsgBoxRequest{QString(), c.buttons, MsgIcon::None, QString(), c.default_button}),
                  c.answer)
            << static_cast<int>(c.buttons) << " " << static_cast<int>(c.default_button);
    }
}
