set(AREA_CORE_SOURCES Bases.cpp Bases.h LastFilledDay.cpp LastFilledDay.h Session.cpp Session.h)
