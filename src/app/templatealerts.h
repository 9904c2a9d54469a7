#pragma once

// Shows the alert() texts of page templates: on standard error in batch
// mode, else as a modal information box titled "HTML" over the active
// window (through appPrompts(), so tests answer it). Called once at start-up.
void installTemplateAlerts(bool batch);
