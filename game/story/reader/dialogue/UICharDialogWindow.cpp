/*
 * Prepares a speaker's line and then hands it to the base window for the reveal. The order is
 * fixed: story variables are resolved, the speaker enters the stage, the name tag and background
 * are set, and only then does the base take the line. Entry markers and thought quotes are removed
 * on the way, while choice markers are left for the base to handle.
 */
#include "game/story/reader/dialogue/UICharDialogWindow.h"

namespace Tavrek::Story::UI {

namespace {

struct EntryMarker {
    const char* marker;
    const char* move;
};
// No marker contains another, so the table's order matters only for a line that carries two of
// them; the first entry found wins.
constexpr EntryMarker kEntryMarkers[] = {{"*L*", "entersLeft"},
                                         {"*SL*", "nonPlayerEnters"},
                                         {"*R*", "entersRight"},
                                         {"*ML*", "entersMidLeft"},
                                         {"*MR*", "entersMidRight"}};

}  // namespace

bool UICharDialogWindow::showCharacter() { return DialogLine::IsNormalMode(); }

void UICharDialogWindow::OnPlotExecute(Plot& plot) {
    if (!DialogLine::IsMessengerMode()) {
        UIDialogWindowBase::OnPlotExecute(plot);
        return;
    }
    // No window runs a box command in the messenger; it must not hold the story.
    if (plot.IsCommand() && plot.Keyword() == "@dialog box") {
        engine::Debug::Log(engine::Format("Plot {0}: \"@dialog box {1}\" passed in the messenger", plot.id, plot.Line));
        DialogLine::NextPlot();
    }
}

void UICharDialogWindow::OnDialogExecute(Plot& plot) { ExecuteLine(plot); }

engine::Task<> UICharDialogWindow::ExecuteLine(Plot& row) {
    row.Line = DialogLine::ReturnPlotLine(row.Line);
    // The resolved text stays in the row, while later edits go to this copy. After the first wait
    // only the copy is used, so the row need not outlive it.
    Plot plot = row;
    if (showCharacter()) {
        const EntryMarker* found = nullptr;
        for (const auto& entry : kEntryMarkers)
            if (engine::Contains(plot.Line, entry.marker)) {
                found = &entry;
                break;
            }
        if (found) {
            co_await DialogLine::ShowCharacter(plot.Actor, plot.Expression, found->move);
            plot.Line = engine::ReplaceAll(plot.Line, found->marker, "");
        } else if (engine::Contains(plot.Line, "!CHOICE Narrator!")) {
            // The marker stays in the line because ShowDialog looks for it to hide the name tag
            // and keep the window visible under the choices.
            co_await DialogLine::ShowCharacter(plot.Actor, "natural", "nonPlayerEnters");
        } else {
            co_await DialogLine::ShowCharacter(plot.Actor, plot.Expression, "enters");
        }
    }
    const bool player = plot.Actor == "Player" || plot.Actor == "Player Vorn Jun";
    if (bg_nowTag) {
        // An earlier "!CHOICE Narrator!" line may have left the tag hidden.
        bg_nowTag->gameObject().SetActive(true);
        bg_nowTag->sprite = player ? bg_playerTag : bg_npcTag;
    }
    if (m_actorNameLabel) {
        m_actorNameLabel->text = DialogLine::ReturnCharName(player ? DialogLine::PlayerName() : plot.Actor);
        m_actorNameLabel->isRightToLeftText = DialogLine::IsRightToLeft();
    }
    // Tested after the entry marker is gone, since the prefix has to come first: *L*$"Hm" is a
    // thought once its marker is removed.
    const bool thought = engine::StartsWith(plot.Line, "$\"");
    if (m_think) m_think->SetActive(thought);
    if (dialogLayoutgrp) dialogLayoutgrp->sprite = thought ? thinkBg : defultbg;
    // $"Why?" becomes Why? here; quotes inside the thought are removed as well.
    if (thought) plot.Line = engine::ReplaceAll(plot.Line.substr(2), "\"", "");
    UIDialogWindowBase::OnDialogExecute(plot);
}

}  // namespace Tavrek::Story::UI
