set(AREA_CORE_SOURCES
  Autostart.cpp Autostart.h WindowGeometry.cpp WindowGeometry.h)
set(AREA_GUI_SOURCES
  CommentPopup.cpp CommentPopup.h DayPicker.cpp DayPicker.h DeleteIconColumn.cpp DeleteIconColumn.h DialogPrompts.cpp
  DialogPrompts.h EditPopup.cpp EditPopup.h GridView.cpp GridView.h KeyFilterBinder.cpp KeyFilterBinder.h
  MainWindow.cpp MainWindow.h NumberField.cpp NumberField.h SingleInstance.cpp SingleInstance.h StartWindow.cpp StartWindow.h QuantityPopup.cpp QuantityPopup.h
  TimePopup.cpp TimePopup.h)
