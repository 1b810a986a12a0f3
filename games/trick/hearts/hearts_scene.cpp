#include "games/trick/hearts/hearts_scene.h"
