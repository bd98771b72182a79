// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/dialog_template.h"

namespace corvane {

namespace {

constexpr ControlTemplate kMainControls[] = {
    {"IDC_HANZI_EDIT", ControlKind::Pane, "", 7, 7, 312, 123},
    {"IDC_CODE_EDIT", ControlKind::Pane, "", 7, 131, 312, 123},
    {"IDC_EXIT", ControlKind::Button, "退出(&X)", 324, 257, 60, 19},
    {"IDC_HANZI_LOAD", ControlKind::Button, "<< 文件", 322, 19, 62, 16},
    {"IDC_HANZI_PASTE", ControlKind::Button, "<< 粘贴", 322, 35, 62, 16},
    {"IDC_HANZI_SAVE", ControlKind::Button, ">> 存盘", 322, 67, 62, 16},
    {"IDC_HANZI_COPY", ControlKind::Button, ">> 复制", 322, 51, 62, 16},
    {"IDC_HANZI_PRINT", ControlKind::Button, "打印汉字内容", 322, 83, 62, 16},
    {"IDC_CODE_LOAD", ControlKind::Button, "<<  文件", 322, 145, 62, 16},
    {"IDC_CODE_PASTE", ControlKind::Button, "<< 粘贴", 322, 161, 62, 16},
    {"IDC_CODE_SAVE", ControlKind::Button, ">> 存盘", 322, 177, 62, 16},
    {"IDC_CODE_COPY", ControlKind::Button, ">> 复制", 322, 193, 62, 16},
    {"IDC_CODE_PRINT", ControlKind::Button, "打印电报码内容", 322, 209, 62, 16},
    {"IDC_PRINT_BOTH", ControlKind::Button, "打印译报结果", 324, 238, 60, 19},
    {"", ControlKind::Label, "<--- 汉字码", 322, 7, 61, 11},
    {"", ControlKind::Label, "<--- 电报码", 322, 133, 61, 11},
    {"IDC_HELP_TEXT", ControlKind::Button, "使用说明", 324, 112, 60, 19},
    {"IDC_HINT", ControlKind::Hint,
     "提示：在汉字码窗口输入汉字信息或在电报码窗口输入电报码，翻译后的电报码或汉字内容将在对应的窗口显示。"
     "并可存盘或打印译报后的汉字内容或电报码内容。",
     7, 257, 312, 19},
};

constexpr ControlTemplate kAboutControls[] = {
    {"IDR_MAINFRAME", ControlKind::Icon, "", 11, 17, 21, 21},
    {"", ControlKind::Text, "Corvane1.0 版", 40, 10, 119, 8},
    {"IDOK", ControlKind::DefaultButton, "确定", 178, 7, 50, 23},
};

constexpr DialogTemplate kMainDialog{"Corvane", 391, 283, 9, kMainControls};
constexpr DialogTemplate kAboutBox{"关于Corvane", 235, 77, 9, kAboutControls};

}  // namespace

const DialogTemplate& MainDialogTemplate() { return kMainDialog; }
const DialogTemplate& AboutBoxTemplate() { return kAboutBox; }

}  // namespace corvane
