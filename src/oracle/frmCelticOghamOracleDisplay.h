// The Ogham oracle's reading window: three trees side by side, read as the past, the future and
// the present, with Back to the question window.
#pragma once

#include "content/trees.h"
#include "desktop/PictureList.h"
#include "desktop/SingleInstance.h"
#include "shell/ResultWindow.h"

#include <array>

class OghamPanel;

class frmCelticOghamOracleDisplay : public ResultWindow,
                                    public SingleInstance<frmCelticOghamOracleDisplay>
{
    Q_OBJECT
public:
    frmCelticOghamOracleDisplay();

    // Load step: placement.
    void load();

    enum class Panel { One, Two, Three };

    // Writes a tree's card into a panel: its title and values, its characteristics, then its
    // picture.
    void showTree(Panel panel, trees::TreeSign tree);

private:
    PictureList m_pictures; // the trees' pictures, by the catalogue's picture slot
    std::array<OghamPanel *, 3> m_panels {};
};
