#pragma once

class Bases;
class Prompts;

// What the user is told and asked about saving their own products.
namespace ProductBaseSaving {

// Writes the user's products and says so; the reason when that failed. False on failure.
bool save(Bases& bases, Prompts& prompts);
// Asked before unsaved edits of the user's products could be lost: OK saves
// them, Cancel reloads the tables. False when the save failed.
bool askToSave(Bases& bases, Prompts& prompts);

} // namespace ProductBaseSaving
