#include "shell/file_seams.h"

TFileSeams FileSeams;
