// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/dialog_template.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// Describes the main window and the About box as constant tables and hands them out by reference,
// so that code building a dialog reads its layout from here. Each row gives id, kind, text,
// position and size, then the optional accessible name, description and buddy. The strings stay
// source texts in the tables; TemplateText looks them up in the installed language when they are
// needed. Row order matters as well as position, since it is the Tab order. A label's buddy must
// repeat the id of a row in the same table, as IDC_HANZI_EDIT does.
constexpr ControlTemplate kMainControls[] = {
    {"IDC_HANZI_EDIT", ControlKind::Pane, "", 7, 7, 312, 123, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "汉字码"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "输入汉字，译出的电报码显示在电报码窗口")},
    {"IDC_CODE_EDIT", ControlKind::Pane, "", 7, 131, 312, 123, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "电报码"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "输入四位电报码，译出的汉字显示在汉字码窗口")},
    {"IDC_EXIT", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "退出(&X)"), 324, 257, 60, 19, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "退出"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "关闭程序")},
    {"IDC_HANZI_LOAD", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "<< 文件"), 322, 19, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "载入汉字码文件"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把文本文件载入汉字码窗口并翻译")},
    {"IDC_HANZI_PASTE", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "<< 粘贴"), 322, 35, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "粘贴到汉字码"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把剪贴板的文本粘贴到汉字码窗口")},
    {"IDC_HANZI_SAVE", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", ">> 存盘"), 322, 67, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "汉字码存盘"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把汉字码窗口的内容存为文本文件")},
    {"IDC_HANZI_COPY", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", ">> 复制"), 322, 51, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "复制汉字码"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把汉字码窗口的全部内容复制到剪贴板")},
    {"IDC_HANZI_PRINT", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "打印汉字内容"), 322, 83, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "打印汉字内容"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "在默认打印机上打印汉字码窗口的内容")},
    {"IDC_CODE_LOAD", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "<<  文件"), 322, 145, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "载入电报码文件"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把文本文件载入电报码窗口并翻译")},
    {"IDC_CODE_PASTE", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "<< 粘贴"), 322, 161, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "粘贴到电报码"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把剪贴板的文本粘贴到电报码窗口")},
    {"IDC_CODE_SAVE", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", ">> 存盘"), 322, 177, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "电报码存盘"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把电报码窗口的内容存为文本文件")},
    {"IDC_CODE_COPY", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", ">> 复制"), 322, 193, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "复制电报码"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把电报码窗口的全部内容复制到剪贴板")},
    {"IDC_CODE_PRINT", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "打印电报码内容"), 322, 209, 62, 16, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "打印电报码内容"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "在默认打印机上打印电报码窗口的内容")},
    {"IDC_PRINT_BOTH", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "打印译报结果"), 324, 238, 60, 19, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "打印译报结果"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "在默认打印机上打印两个窗口的内容")},
    {"", ControlKind::Label, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "<--- 汉字码"), 322, 7, 61, 11, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "汉字码窗口"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "下面的按钮作用于汉字码窗口"), "IDC_HANZI_EDIT"},
    {"", ControlKind::Label, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "<--- 电报码"), 322, 133, 61, 11, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "电报码窗口"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "下面的按钮作用于电报码窗口"), "IDC_CODE_EDIT"},
    {"IDC_HELP_TEXT", ControlKind::Button, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "使用说明"), 324, 112, 60, 19, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "使用说明"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "把使用说明载入汉字码窗口")},
    {"IDC_HINT", ControlKind::Hint,
     QT_TRANSLATE_NOOP("corvane::DialogTemplate",
                       "提示：在汉字码窗口输入汉字信息或在电报码窗口输入电报码，翻译后的电报码或汉字内容将在对应的窗口显示。"
                       "并可存盘或打印译报后的汉字内容或电报码内容。"),
     7, 257, 312, 19,
     // The name is the hint itself, which changes as the panes do.
     nullptr, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "提示行")},
};

// CAboutDlg finds its button by the object name IDOK, so that id has to stay in step with the
// lookup there. The version text has no id and leaves its accessible name null, which keeps Qt's
// default.
constexpr ControlTemplate kAboutControls[] = {
    {"IDR_MAINFRAME", ControlKind::Icon, "", 11, 17, 21, 21, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "程序图标")},
    {"", ControlKind::Text, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "Corvane1.0 版"), 40, 10, 119, 8},
    {"IDOK", ControlKind::DefaultButton, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "确定"), 178, 7, 50, 23, QT_TRANSLATE_NOOP("corvane::DialogTemplate", "确定"), QT_TRANSLATE_NOOP("corvane::DialogTemplate", "关闭关于窗口")},
};

// The size leaves a margin of 7 units around the controls: the right column ends at 322 + 62 = 384
// of 391, and the bottom row at 257 + 19 = 276 of 283. Moving or widening a control at the edge
// means changing the size here too. The title is a plain name and is not marked for translation.
constexpr DialogTemplate kMainDialog{"Corvane", 391, 283, 9, kMainControls};
// Here too the button ends 7 units before the right edge, at 178 + 50 = 228 of 235. The controls
// member is only a view of the array; that is sound because the array has static storage and lives
// as long as the program.
constexpr DialogTemplate kAboutBox{QT_TRANSLATE_NOOP("corvane::DialogTemplate", "关于Corvane"), 235, 77, 9, kAboutControls};

}  // namespace

QString TemplateText(const char* text) {
  // Null has to be tested before the first character is read, since optional fields such as
  // accessibleName may be null. Empty texts, which the panes and the icon have, skip the lookup as
  // well.
  if (text == nullptr || *text == '\0') return {};
  // The context must be the same string as in the QT_TRANSLATE_NOOP marks above, or the lookup
  // misses. A text without a translation comes back as it is, so an unmarked title still shows.
  return QCoreApplication::translate("corvane::DialogTemplate", text);
}

// The reference is to a constant with static storage, so callers may hold on to it without a copy.
const DialogTemplate& MainDialogTemplate() { return kMainDialog; }
const DialogTemplate& AboutBoxTemplate() { return kAboutBox; }

}  // namespace corvane
