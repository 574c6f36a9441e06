#pragma once
// Connects the lists, the supplementary list pane, photos, the provided documents and printing to the
// displays' entry points.
namespace corvelle {

void ConnectViewerParts();

}  // namespace corvelle
