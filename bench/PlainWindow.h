#pragma once
// The start-up floor: a plain Qt main window with a menu bar, a tree and a line of text,
// made and shown the way the program shows its main window. The in-process benchmark and
// the whole-process floor program both show this one window.

#include <memory>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QVBoxLayout>

inline std::unique_ptr<QMainWindow> ShowPlainWindow() {
    auto window = std::make_unique<QMainWindow>();
    QMenu* pFile = window->menuBar()->addMenu(QStringLiteral("&File"));
    pFile->addAction(QStringLiteral("Open Existing Job"));
    pFile->addAction(QStringLiteral("Exit"));
    window->menuBar()->addMenu(QStringLiteral("&Reports"))->addAction(QStringLiteral("By Room"));
    auto* pCentral = new QWidget;
    auto* pLayout = new QVBoxLayout(pCentral);
    auto* pTree = new QTreeWidget;
    pTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Job")}));
    pLayout->addWidget(pTree);
    pLayout->addWidget(new QLabel(QStringLiteral("Add a component to the job.")));
    window->setCentralWidget(pCentral);
    window->show();
    QCoreApplication::processEvents();
    return window;
}
