/*
 * Starts the media order program and returns its result.
 */
#include "engine/engine.h"
#include "programs/media_order/media_order.h"

int main() { return zemlo::start_program<zemlo::MediaOrder>(); }
