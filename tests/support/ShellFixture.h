#pragma once

#include "document/Session.h"
#include "shell/MainTab.h"
#include "shell/MainWindow.h"
#include "shell/StartWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A main window over its own temporary program folder, data root and
// per-user store, with scripted prompts.
struct ShellFixture
{
    QTemporaryDir tmp;
    ScriptedPrompts prompts;
    ShellConfig config;
    std::unique_ptr<MainWindow> window;

    ShellFixture()
    {
        config.programFolder = tmp.filePath("program") + u'/';
        config.userDataRoot = tmp.filePath("program/nk") + u'/';
        config.storePath = tmp.filePath("store.ini");
        config.autostartFolder = tmp.filePath("autostart");
        config.executable = tmp.filePath("program/vitu");
        config.prompts = &prompts;
        QDir().mkpath(config.userDataRoot + "data");
        // The language files a program folder holds, so that the start-up finds them.
        QDir().mkpath(languageFile(QString()));
        for (const char* name : { "russian.lng", "english.lng" })
            QFile::copy(QStringLiteral(ZUMO_LANGUAGES "/") + name, languageFile(name));
    }

    QString languageFile(const QString& name) const { return config.programFolder + "languages/" + name; }

    QString profileDir(const QString& name) const { return config.userDataRoot + name + u'/'; }

    void makeProfile(const QString& name) const { QDir().mkpath(config.userDataRoot + name); }

    MainWindow& open()
    {
        window = std::make_unique<MainWindow>(config);
        return *window;
    }

    // Shows the main window as the program does at start; the start window follows on its own.
    void start()
    {
        open().show();
        QTRY_VERIFY(window->startWindow().isVisible());
    }

    StartWindow& startWindow() { return window->startWindow(); }
    QComboBox* profileList() { return startWindow().findChild<QComboBox*>("profileList"); }
    QPushButton* loginButton() { return startWindow().findChild<QPushButton*>("loginButton"); }

    void typeProfile(const QString& text)
    {
        profileList()->lineEdit()->clear();
        typeText(profileList()->lineEdit(), text);
    }

    // Shows a tab as a click on its caption does: the window builds it then if it was not yet.
    void showTab(MainTab which) { window->findChild<QTabWidget*>("mainTabs")->setCurrentIndex(int(which)); }

    // Shows every tab once and goes back to the one shown: the window builds
    // most tabs only when they are first shown.
    void visitEveryTab()
    {
        QTabWidget& tabs = window->tabs();
        const int shown = tabs.currentIndex();
        for (int index = 0; index < tabs.count(); ++index)
            tabs.setCurrentIndex(index);
        tabs.setCurrentIndex(shown);
    }

    // Starts the program and logs into name, answering the question of a new profile with OK.
    void loginAs(const QString& name)
    {
        start();
        typeProfile(name);
        if (!QFileInfo::exists(config.userDataRoot + name))
            prompts.queueAnswer(true);
        loginButton()->click();
    }
};
