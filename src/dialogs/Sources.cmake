# The Game Settings dialog with its picture button, the About box and the help viewer.
target_sources(zorbelo_ui PRIVATE
  dialogs/AboutDlg.cpp
  dialogs/AboutDlg.h
  dialogs/BestScoresDlg.cpp
  dialogs/BestScoresDlg.h
  dialogs/DialogUnits.h
  dialogs/HelpViewer.cpp
  dialogs/HelpViewer.h
  dialogs/NameValidator.cpp
  dialogs/NameValidator.h
  dialogs/PictureButton.cpp
  dialogs/PictureButton.h
  dialogs/SettingsDlg.cpp
  dialogs/SettingsDlg.h
)
