// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The controls of a dialog as its template lists them, in Tab order, with
// positions and sizes in dialog units. The texts are the Simplified Chinese
// source texts; TemplateText gives them in the user's language.

#include <QString>

#include <span>

namespace corvane {

enum class ControlKind { Pane, Button, DefaultButton, Label, Hint, Icon, Text };

struct ControlTemplate {
  const char* id;    // object name; empty for controls without an id
  ControlKind kind;
  const char* text;  // UTF-8
  int x, y, w, h;
  // What a screen reader says: the control and the pane it acts on (the
  // visible texts repeat across the panes). Null: Qt's default, the text.
  const char* accessibleName = nullptr;
  const char* accessibleDescription = nullptr;
  // For a label: the object name of the control it labels.
  const char* buddy = nullptr;
};

struct DialogTemplate {
  const char* title;  // UTF-8
  int width, height;
  int pointSize;
  std::span<const ControlTemplate> controls;
};

// A template's text (title, control text, accessible name or description)
// in the installed language; null gives an empty text.
QString TemplateText(const char* text);

// IDD_MAIN_DIALOG and IDD_ABOUTBOX.
const DialogTemplate& MainDialogTemplate();
const DialogTemplate& AboutBoxTemplate();

}  // namespace corvane
