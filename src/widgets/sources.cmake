set(AREA_CORE_SOURCES)
set(AREA_GUI_SOURCES
  DesktopOpener.cpp DesktopOpener.h ElidedLine.cpp ElidedLine.h SpreadsheetExport.cpp SpreadsheetExport.h
  CommentPopup.cpp CommentPopup.h DayFollowingDate.cpp DayFollowingDate.h DayPicker.cpp DayPicker.h DeleteIconColumn.cpp DeleteIconColumn.h DialogPrompts.cpp
  DialogPrompts.h EditPopup.cpp EditPopup.h GaugeBar.cpp GaugeBar.h GridCellPainter.cpp GridCellPainter.h GridColours.cpp GridColours.h GridView.cpp GridView.h KeyFilterBinder.cpp
  KeyFilterBinder.h LanguageFollower.cpp LanguageFollower.h LookupField.cpp LookupField.h LookupPanel.cpp LookupPanel.h NamedButton.cpp NamedButton.h
  NumberBound.cpp NumberBound.h
  CalendarLanguage.cpp CalendarLanguage.h CaptionedRow.cpp CaptionedRow.h NumberField.cpp NumberField.h PortionPicker.cpp PortionPicker.h QuantityPopup.cpp QuantityPopup.h TimeField.cpp
  ShadedRowsDelegate.cpp ShadedRowsDelegate.h TimeField.h TimePopup.cpp TimePopup.h
  ClickableLabel.cpp ClickableLabel.h)
