// Every QtMultimedia header opens this one first. Only the pure library sees it:
// core/ and the modele/ folders link Qt Core alone.
#error "QtMultimedia included in core/ or a modele/ folder: pure code links Qt Core only"
