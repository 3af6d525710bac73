#include "cli/CommandTable.h"

namespace cli {

// The commands in the table's order, one row each: ROW(CmCommand) is the row that
// cli/CmCommand.cpp makes. A new command is its file and its row here, a line like the
// others before the table's end.
#define TAVORIN_COMMANDS(ROW)                                                                      \
    ROW(CmCommand)                                                                                 \
    ROW(TableCommand)                                                                              \
    ROW(TransitsCommand)                                                                           \
    ROW(EventsCommand)                                                                             \
    ROW(MutualCommand)                                                                             \
    ROW(NightCommand)                                                                              \
    ROW(PlanCommand)                                                                               \
    ROW(GrsCommand)                                                                                \
    ROW(SiteCommand)                                                                               \
    ROW(CaptureCommand)                                                                            \
    ROW(ChartCommand)                                                                              \
    ROW(LightcurveCommand)                                                                         \
    ROW(MeasureCommand)                                                                            \
    ROW(LogCommand)                                                                                \
    /* the table's end */

#define TAVORIN_DECLARED(row) Command row();
TAVORIN_COMMANDS(TAVORIN_DECLARED)

std::span<const Command> Commands()
{
#define TAVORIN_LISTED(row) row(),
    static const Command table[] = {TAVORIN_COMMANDS(TAVORIN_LISTED)};
    return table;
}

}  // namespace cli
