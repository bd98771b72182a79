// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#include "app/template_builder.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/dialog_units.h"
#include "app/pane_edit.h"
#include "app/song_font.h"

namespace corvane {

namespace {

// Makes the bare widget for one template entry, as a child that the dialog owns; Build adds the
// name, geometry and Tab order. Build uses the result unchecked, so a new ControlKind needs a case
// here.
QWidget* CreateControl(QDialog& dialog, const ControlTemplate& c, const QIcon& icon) {
  const QString text = TemplateText(c.text);
  switch (c.kind) {
    case ControlKind::Pane:
      return new PaneEdit(&dialog);
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
      auto* button = new QPushButton(text, &dialog);
      // Enter presses only the default button, and only the About box has one.
      button->setAutoDefault(c.kind == ControlKind::DefaultButton);
      button->setDefault(c.kind == ControlKind::DefaultButton);
      // Build puts a widget in the Tab order only if its focus policy lets it take the focus.
      button->setFocusPolicy(Qt::StrongFocus);
      return button;
    }
    case ControlKind::Label:
    case ControlKind::Hint: {
      auto* label = new QLabel(text, &dialog);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setLineWidth(1);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(c.kind == ControlKind::Hint);
      // Left to itself, QLabel guesses the format and would render a text that looks like markup
      // as rich text.
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Text: {
      auto* label = new QLabel(text, &dialog);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::Icon: {
      auto* label = new QLabel(&dialog);
      label->setPixmap(icon.pixmap(32, 32));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
  }
  return nullptr;
}

}  // namespace

QList<QWidget*> TemplateBuilder::Build(QDialog& dialog, const DialogTemplate& tmpl, const QIcon& icon) {
  RegisterSongSubstitution();
  QFont font(SongFamily(), tmpl.pointSize);
  dialog.setFont(font);
  dialog.setWindowTitle(TemplateText(tmpl.title));
  dialog.setWindowIcon(icon);
  // Caption, window menu and close box; no minimize, maximize or help box.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  // Measured from the same font that the dialog uses, so the controls keep their proportion to
  // their texts.
  const DialogUnits units(font);
  dialog.setFixedSize(units.X(tmpl.width), units.Y(tmpl.height));

  QList<QWidget*> controls;
  QWidget* previous = nullptr;
  for (const ControlTemplate& c : tmpl.controls) {
    QWidget* widget = CreateControl(dialog, c, icon);
    widget->setObjectName(QString::fromUtf8(c.id));
    if (c.accessibleName != nullptr) widget->setAccessibleName(TemplateText(c.accessibleName));
    if (c.accessibleDescription != nullptr) {
      widget->setAccessibleDescription(TemplateText(c.accessibleDescription));
    }
    // A label's buddy comes before it in every template, so it exists here.
    if (c.buddy != nullptr) {
      // The cast is unchecked: only the kinds made as a QLabel may name a buddy. The lookup goes
      // by the object name set in an earlier round of this loop.
      static_cast<QLabel*>(widget)->setBuddy(dialog.findChild<QWidget*>(QString::fromUtf8(c.buddy)));
    }
    widget->setGeometry(units.Rect(c.x, c.y, c.w, c.h));
    if (widget->focusPolicy() != Qt::NoFocus) {
      // Links each focusable widget to the one before it and passes over the rest: a button, a
      // label and a button make one link, from the first button to the second.
      if (previous != nullptr) QWidget::setTabOrder(previous, widget);
      previous = widget;
    }
    controls.append(widget);
  }
  return controls;
}

}  // namespace corvane
