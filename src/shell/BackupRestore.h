#pragma once

class QWidget;
class Session;

// The menu's "Восстановить из резервной копии": saves the day, lists the
// profile's backups, asks, and restores the chosen one after backing the
// present state up. True when the profile was read again from its files.
bool RestoreFromBackup(Session& session, QWidget* parent);
