import "sweep"

SweepFrame { picture: "sweep_trial" }
