#pragma once

namespace tavlo::tools {

// A player of Zamrok opens the lobby, again and again, while a thousand rooms gather players, and this gives the
// median milliseconds of processor time from the snapshot's arrival to the rows of the list: the steps in which the
// list changed, with the layouts that followed.
double LobbyMilliseconds(int openings);

}  // namespace tavlo::tools
