// The tree report: the result window's profile as a formatted report to save or print.
#pragma once

#include "report/ReportWindow.h"
#include "shell/SingleInstance.h"

class frmCelticAstrologySave : public ReportWindow, public SingleInstance<frmCelticAstrologySave>
{
    Q_OBJECT
public:
    frmCelticAstrologySave();

    // Load step: composes the report from what the result window shows now.
    void load();

    // Opens the report modally over the result window; returns once it is closed.
    static void showReport();
};
