set(AREA_CORE_SOURCES Bases.cpp Bases.h Session.cpp Session.h)
