set(AREA_CORE_SOURCES BackupArchive.cpp BackupArchive.h Bases.cpp Bases.h DailyBackup.cpp DailyBackup.h LastFilledDay.cpp LastFilledDay.h Session.cpp Session.h)
