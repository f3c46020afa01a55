#pragma once

// The edit state's current index as an image's place in the project. The two differ in the tools of a multi-row
// panorama, which count its connected images, and wherever overlay layers are edited.

namespace vlx {

class PanoramaProject;

/// -1 for none, and while the current index stands for a layer.
int currentImage(PanoramaProject& project);

/// An image that the open tool cannot work on leaves none current. Does nothing while layers are edited.
void setCurrentImage(PanoramaProject& project, int image);

} // namespace vlx
