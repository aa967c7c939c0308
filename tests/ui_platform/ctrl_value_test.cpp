// Control values: the bytes given are the bytes got, a buffer too small is
// refused untouched, and what the user types is kept as UTF-8.
#include <gtest/gtest.h>

#include <QTest>
#include <cstring>
#include <string>

#include "recorder_panel.h"
#include "ui_platform/ui_platform.h"

namespace {

class ControlValue : public testing::Test {
  protected:
    RecorderPanel panel_;
};

TEST_F(ControlValue, BytesGivenAreBytesGot) {
    for (const char *bytes :
         {"", "4:15:30", "/home/\xED\x95\x9C/t.txt", "\xC6\xC4\xC0\xCF", "/srv/caf\xE9"}) {
        ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kNameText, ATTR_CTRL_VAL, bytes), 0);
        EXPECT_EQ(panel_.value(kNameText), bytes);
    }
}

TEST_F(ControlValue, BufferTooSmallIsRefusedAndLeftUntouched) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, "4:15:30"), 0);
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(GetCtrlAttributeText(panel_.handle(), kShownText, ATTR_CTRL_VAL, buffer, size),
                  UI_ERR_TOO_LONG);
        EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '#')) << "size " << size;
    }
    char exact[8];
    EXPECT_EQ(GetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, exact), 0);
    EXPECT_STREQ(exact, "4:15:30");
}

TEST_F(ControlValue, BadPanelControlOrAttributeIsRefused) {
    struct Target {
        int panel;
        int control;
        int attribute;
    };
    const int handle = panel_.handle();
    for (const Target target :
         {Target{handle + 1, kNameText, ATTR_CTRL_VAL}, Target{-1, kNameText, ATTR_CTRL_VAL},
          Target{handle, 99, ATTR_CTRL_VAL}, Target{handle, kGoButton, ATTR_CTRL_VAL},
          Target{handle, kNameText, ATTR_CTRL_VAL + 1}, Target{handle, kGoButton, ATTR_PLACEHOLDER_TEXT}}) {
        char value[16] = "untouched";
        EXPECT_EQ(SetCtrlAttribute(target.panel, target.control, target.attribute, "x"), UI_ERR_BAD_ARGUMENT);
        EXPECT_EQ(GetCtrlAttribute(target.panel, target.control, target.attribute, value),
                  UI_ERR_BAD_ARGUMENT);
        EXPECT_STREQ(value, "untouched");
    }
    EXPECT_EQ(panel_.value(kNameText), "");
}

// The placeholder is drawn by the display rule and read out as the field's
// description, but the value, what is copied, stays as it was.
TEST_F(ControlValue, APlaceholderIsNoPartOfTheValue) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_CTRL_VAL, ""), 0);
    // "파일" in code page 949, as the program's own Korean texts are stored.
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, "why: \xC6\xC4\xC0\xCF"),
              0);
    char placeholder[16];
    ASSERT_EQ(GetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, placeholder), 0);
    EXPECT_STREQ(placeholder, "why: \xC6\xC4\xC0\xCF");
    EXPECT_EQ(panel_.value(kShownText), "");
    QLineEdit *field = panel_.text(kShownText);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->placeholderText(), QString::fromUtf8("why: \xED\x8C\x8C\xEC\x9D\xBC"));
    EXPECT_EQ(field->accessibleDescription(), field->placeholderText());
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kShownText, ATTR_PLACEHOLDER_TEXT, ""), 0);
    EXPECT_EQ(field->placeholderText(), "");
    EXPECT_EQ(field->accessibleDescription(), "");
}

TEST_F(ControlValue, TypedTextIsKeptAsUtf8) {
    ASSERT_EQ(SetCtrlAttribute(panel_.handle(), kNameText, ATTR_CTRL_VAL, "\xB0\xA1"), 0);  // "가" in 949
    QLineEdit *name = panel_.text(kNameText);
    name->setFocus();
    name->end(false);
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    QTest::keyClicks(name, "!");
    EXPECT_EQ(panel_.value(kNameText), "\xEA\xB0\x80\xC3\xA9!");
}

}  // namespace
