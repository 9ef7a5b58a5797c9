"""The game's art: low-poly models built from a handful of shapes, written as
recipes to content/models/ (see docs/content.md, "Models"). The headless game
never reads them; the desktop renderer expands each into one mesh."""
