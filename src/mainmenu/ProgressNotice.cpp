// The notice shows when the database runs in memory, once per run.
#include "mainmenu/ProgressNotice.h"

#include "engine/GameObject.h"
#include "engine/LinkCheck.h"
#include "storage/DatabaseFile.h"

void ProgressNotice::start() {
    eng::LinkCheck(*this).need("Notice", Notice);
    if (!Notice || shown_ || !DatabaseFile::InMemory()) return;
    shown_ = true;
    Notice->setActive(true);
}
