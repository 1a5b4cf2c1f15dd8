#include "design/TigerGameDesign.h"

#include "design/ScientificAmount.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

// Each row: name, start, increment, stepIncrease, step, production, upgrade costs, stages count,
// requirements. Parts are added in id order, so a requirement can only name an earlier part.
TigerGameDesign::TigerGameDesign() : VehicleGameDesign(BigNumber(0)) {
    const auto* transmission =
            AddPart("Transmission", 2, 0, 1, Decimal::Parse("2.5"), 1,
                    ScientificAmounts({"100", "500", "1500", "5000", "1.5e4"}), 1000, std::nullopt);
    const auto* engine = AddPart("Engine", 5, 0, 1, 2, 2,
                                 ScientificAmounts({"500", "1500", "5000", "1.5e4", "5e4"}), 1000,
                                 RequirementMap{{transmission, 100}});
    const auto* turretBase = AddPart("Turret Base", 10, 1, 0, 0, 3,
                                     ScientificAmounts({"1500", "5000", "1.5e4", "5e4", "1.5e5"}),
                                     2000, RequirementMap{{transmission, 200}, {engine, 100}});
    const auto* ventilation =
            AddPart("Ventilation", 50, Decimal::Parse("7.5"), 0, 0, 10,
                    ScientificAmounts({"5000", "1.5e4", "5e4", "1.5e5", "5e5"}), 2500,
                    RequirementMap{{transmission, 500}, {engine, 250}, {turretBase, 200}});
    const auto* suspension =
            AddPart("Suspension", 100, 15, 0, 0, 20,
                    ScientificAmounts({"1.5e4", "5e4", "1.5e5", "5e5", "1.5e6"}), 2000,
                    RequirementMap{{engine, 700}, {turretBase, 400}, {ventilation, 200}});
    const auto* driversUnit =
            AddPart("Driver's Unit", 250, Decimal::Parse("37.5"), 0, 0, 50,
                    ScientificAmounts({"5e4", "1.5e5", "5e5", "1.5e6", "5e6"}), 2500,
                    RequirementMap{{turretBase, 1500}, {ventilation, 1000}, {suspension, 500}});
    const auto* cannonBreech =
            AddPart("Cannon Breech", 500, 75, 1, 4, 75,
                    ScientificAmounts({"1.5e5", "5e5", "1.5e6", "5e6", "1.5e7"}), 3000,
                    RequirementMap{{ventilation, 1500}, {suspension, 500}, {driversUnit, 500}});
    const auto* radiators =
            AddPart("Radiators", 1000, 150, 1, 3, 125,
                    ScientificAmounts({"5e5", "1.5e6", "5e6", "1.5e7", "5e7"}), 4000,
                    RequirementMap{{suspension, 1500}, {driversUnit, 1000}, {cannonBreech, 500}});
    const auto* shells =
            AddPart("Shells", 2000, 300, 1, 2, 250,
                    ScientificAmounts({"1.5e6", "5e6", "1.5e7", "5e7", "1.5e8"}), 3000,
                    RequirementMap{{driversUnit, 2000}, {cannonBreech, 1000}, {radiators, 1000}});
    const auto* fuelTanks =
            AddPart("Fuel Tanks", 5000, 751, 0, 0, 500,
                    ScientificAmounts({"5e6", "1.5e7", "5e7", "1.5e8", "5e8"}), 2500,
                    RequirementMap{{cannonBreech, 1000}, {radiators, 2000}, {shells, 500}});
    const auto* rearPlate =
            AddPart("Rear Plate", 10000, 1500, 100, 4, 1000,
                    ScientificAmounts({"1.5e7", "5e7", "1.5e8", "5e8", "1.5e9"}), 4000,
                    RequirementMap{{radiators, 3000}, {shells, 500}, {fuelTanks, 500}});
    const auto* trackPlates =
            AddPart("Track Plates", 10000, 1500, 100, 3, 1000,
                    ScientificAmounts({"5e7", "1.5e8", "5e8", "1.5e9", "5e9"}), 4000,
                    RequirementMap{{shells, 1500}, {fuelTanks, 1000}, {rearPlate, 500}});
    const auto* frontPlates =
            AddPart("Front Plates", 30000, 4500, 100, 2, 2500,
                    ScientificAmounts({"1.5e8", "5e8", "1.5e9", "5e9", "1.5e10"}), 2000,
                    RequirementMap{{fuelTanks, 1000}, {rearPlate, 1000}, {trackPlates, 500}});
    const auto* machineGuns =
            AddPart("Machine Guns", 50000, 7600, 0, 0, 4000,
                    ScientificAmounts({"5e8", "1.5e9", "5e9", "1.5e10", "5e10"}), 5000,
                    RequirementMap{{rearPlate, 2500}, {trackPlates, 1000}, {frontPlates, 500}});
    const auto* sideSkirts =
            AddPart("Side Skirts", 100000, 15000, 1000, 3, 10000,
                    ScientificAmounts({"1.5e9", "5e9", "1.5e10", "5e10", "1.5e11"}), 4000,
                    RequirementMap{{trackPlates, 2000}, {frontPlates, 1500}, {machineGuns, 1000}});
    const auto* turret =
            AddPart("Turret", 50000, 7510, 150, 4, 4000,
                    ScientificAmounts({"5e9", "1.5e10", "5e10", "1.5e11", "5e11"}), 5000,
                    RequirementMap{{frontPlates, 1000}, {machineGuns, 1500}, {sideSkirts, 1000}});
    const auto* bottomHull =
            AddPart("Bottom Hull", 100000, 15000, 150, 3, 10000,
                    ScientificAmounts({"1.5e10", "5e10", "1.5e11", "5e11", "1.5e12"}), 4000,
                    RequirementMap{{machineGuns, 3000}, {sideSkirts, 1500}, {turret, 2000}});
    const auto* wheels =
            AddPart("Wheels", 200000, 30000, 150, 2, 20000,
                    ScientificAmounts({"5e10", "1.5e11", "5e11", "1.5e12", "5e12"}), 3000,
                    RequirementMap{{sideSkirts, 1500}, {turret, 2500}, {bottomHull, 1000}});
    const auto* exteriorAttachments =
            AddPart("Exterior Attachments", 500000, 75150, 0, 0, 50000,
                    ScientificAmounts({"1.5e11", "5e11", "1.5e12", "5e12", "1.5e13"}), 5000,
                    RequirementMap{{turret, 3000}, {bottomHull, 1500}, {wheels, 1000}});
    const auto* tracks = AddPart(
            "Tracks", 1000000, 150000, 0, 0, 100000,
            ScientificAmounts({"5e11", "1.5e12", "5e12", "1.5e13", "5e13"}), 4000,
            RequirementMap{{bottomHull, 2500}, {wheels, 1500}, {exteriorAttachments, 1000}});
    AddPart("Top Hull", 2000000, 300000, 0, 0, 200000,
            ScientificAmounts({"1.5e12", "5e12", "1.5e13", "5e13", "1.5e14"}), 2000,
            RequirementMap{{wheels, 2000}, {exteriorAttachments, 2000}, {tracks, 1000}});
    AddPart("Main Gun", 4000000, 600000, 0, 0, 400000,
            ScientificAmounts({"5e12", "1.5e13", "5e13", "1.5e14", "5e14"}), 4000,
            AllPartsCompleted(), "All max");
}

}  // namespace tankyard
