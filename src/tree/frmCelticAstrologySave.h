// The tree report: the result window's profile as a formatted report to save or print.
#pragma once

#include "desktop/SingleInstance.h"
#include "report/ReportWindow.h"

class frmCelticAstrologyDisplay;

class frmCelticAstrologySave : public ReportWindow, public SingleInstance<frmCelticAstrologySave>
{
    Q_OBJECT
public:
    // A report over the tree result window `over`, composed from what it shows when loaded.
    explicit frmCelticAstrologySave(frmCelticAstrologyDisplay *over);
};
