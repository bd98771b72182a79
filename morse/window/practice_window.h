// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Corvane developers
#pragma once
// The practice window beside the Morse window: copy practice with its band
// conditions on one page, the progress charts on the other. Rounds sound
// through the Morse window's player and are kept in the progress store,
// whose notices come up in a message box; the choices come back at the
// next start.

#include <QDialog>

#include <memory>

class QMessageBox;
class QTabWidget;

namespace corvane {

class BandConditionsBox;
class MorsePracticePlayer;
class MorseSound;
class PracticePanel;
class ProgressStore;
class ProgressView;

class PracticeWindow : public QDialog {
  Q_OBJECT

 public:
  PracticeWindow(MorseSound* sound, QWidget* parent);
  ~PracticeWindow() override;

  PracticePanel* Panel() const { return panel_; }
  ProgressView* Progress() const { return view_; }
  ProgressStore* Store() const { return store_.get(); }
  MorsePracticePlayer* Player() const { return player_; }

  // A round that sounds stops unscored; the choices are kept.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SaveChoices() const;
  // The choices and the window's size.
  void Keep() const;
  void ShowStoreMessage();

  std::unique_ptr<ProgressStore> store_;
  MorsePracticePlayer* player_;
  QTabWidget* tabs_;
  PracticePanel* panel_;
  BandConditionsBox* band_;
  ProgressView* view_;
  bool told_ = false;  // the store's notice is shown once
};

}  // namespace corvane
