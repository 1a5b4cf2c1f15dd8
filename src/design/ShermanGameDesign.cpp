#include "design/ShermanGameDesign.h"

#include "design/ScientificAmount.h"
#include "numbers/BigNumber.h"
#include "numbers/Decimal.h"

namespace tankyard {

// Each row: name, start, increment, stepIncrease, step, production, upgrade costs, stages count,
// requirements. Parts are added in id order, so a requirement can only name an earlier part.
ShermanGameDesign::ShermanGameDesign() : VehicleGameDesign(BigNumber("1.5T")) {
    const auto* transmission = AddPart("Transmission", 1000000, 11250, 0, 0, 1050,
                                       ScientificAmounts({"5000", "1.5e4", "5e4", "1.5e5", "5e5"}),
                                       1000, std::nullopt);
    const auto* ventilation = AddPart("Ventilation", 2000000, 11250, 0, 0, 1575,
                                      ScientificAmounts({"1.5e4", "5e4", "1.5e5", "5e5", "1.5e6"}),
                                      1000, RequirementMap{{transmission, 100}});
    const auto* driversUnit =
            AddPart("Driver's Unit", 10000000, 56250, 0, 0, 2625,
                    ScientificAmounts({"5e4", "1.5e5", "5e5", "1.5e6", "5e6"}), 1500,
                    RequirementMap{{transmission, 300}, {ventilation, 100}});
    const auto* suspension =
            AddPart("Suspension", 20000000, 168750, 0, 0, 4200,
                    ScientificAmounts({"1.5e5", "5e5", "1.5e6", "5e6", "1.5e7"}), 2500,
                    RequirementMap{{transmission, 500}, {ventilation, 250}, {driversUnit, 200}});
    const auto* cannonBreech =
            AddPart("Cannon Breech", 50000000, 421875, 0, 0, 11025,
                    ScientificAmounts({"5e5", "1.5e6", "5e6", "1.5e7", "5e7"}), 3500,
                    RequirementMap{{ventilation, 700}, {driversUnit, 550}, {suspension, 400}});
    const auto* radiator =
            AddPart("Radiator", 100000000, 843750, 200, 4, 22050,
                    ScientificAmounts({"1.5e6", "5e6", "1.5e7", "5e7", "1.5e8"}), 4000,
                    RequirementMap{{driversUnit, 1000}, {suspension, 1000}, {cannonBreech, 500}});
    const auto* shells =
            AddPart("Shells", 200000000, 1687500, 200, 3, 43575,
                    ScientificAmounts({"5e6", "1.5e7", "5e7", "1.5e8", "5e8"}), 3000,
                    RequirementMap{{suspension, 1500}, {cannonBreech, 1000}, {radiator, 500}});
    const auto* engine =
            AddPart("Engine", 500000000, 4218750, 200, 2, 109200,
                    ScientificAmounts({"1.5e7", "5e7", "1.5e8", "5e8", "1.5e9"}), 4000,
                    RequirementMap{{cannonBreech, 2000}, {radiator, 1000}, {shells, 500}});
    const auto* turretBasket =
            AddPart("Turret Basket", 1000000000, 8448750, 0, 0, 218925,
                    ScientificAmounts({"5e7", "1.5e8", "5e8", "1.5e9", "5e9"}), 2000,
                    RequirementMap{{radiator, 2000}, {shells, 1000}, {engine, 1000}});
    const auto* fuelTanks =
            AddPart("Fuel Tanks", 2000000000, 16875000, 300, 4, 437325,
                    ScientificAmounts({"1.5e8", "5e8", "1.5e9", "5e9", "1.5e10"}), 5000,
                    RequirementMap{{shells, 1000}, {engine, 2000}, {turretBasket, 500}});
    const auto* machineGuns =
            AddPart("Machine Guns", 2000000000, 16875000, 300, 3, 437325,
                    ScientificAmounts({"5e8", "1.5e9", "5e9", "1.5e10", "5e10"}), 4000,
                    RequirementMap{{engine, 3000}, {turretBasket, 1000}, {fuelTanks, 500}});
    const auto* rearPlate =
            AddPart("Rear Plate", 2000000000, 16875000, 300, 2, 437325,
                    ScientificAmounts({"1.5e9", "5e9", "1.5e10", "5e10", "1.5e11"}), 5000,
                    RequirementMap{{turretBasket, 1500}, {fuelTanks, 1000}, {machineGuns, 500}});
    const auto* skirts =
            AddPart("Skirts", 10000000000, 84487500, 0, 0, 2187675,
                    ScientificAmounts({"5e9", "1.5e10", "5e10", "1.5e11", "5e11"}), 3000,
                    RequirementMap{{fuelTanks, 2000}, {machineGuns, 1000}, {rearPlate, 500}});
    const auto* frontPlate =
            AddPart("Front Plate", 20000000000, 168750000, 0, 0, 4374825,
                    ScientificAmounts({"1.5e10", "5e10", "1.5e11", "5e11", "1.5e12"}), 3000,
                    RequirementMap{{machineGuns, 2500}, {rearPlate, 1000}, {skirts, 500}});
    const auto* trackPlates =
            AddPart("Track Plates", 10000000000, 253125000, 400, 4, 6562500,
                    ScientificAmounts({"5e10", "1.5e11", "5e11", "1.5e12", "5e12"}), 4000,
                    RequirementMap{{rearPlate, 2000}, {skirts, 1000}, {frontPlate, 1000}});
    const auto* bottomHull =
            AddPart("Bottom Hull", 20000000000, 421875000, 400, 3, 10935750,
                    ScientificAmounts({"1.5e11", "5e11", "1.5e12", "5e12", "1.5e13"}), 5000,
                    RequirementMap{{skirts, 1000}, {frontPlate, 1500}, {trackPlates, 1000}});
    const auto* turret =
            AddPart("Turret", 40000000000, 843750000, 400, 2, 21871500,
                    ScientificAmounts({"5e11", "1.5e12", "5e12", "1.5e13", "5e13"}), 4000,
                    RequirementMap{{frontPlate, 3000}, {trackPlates, 1500}, {bottomHull, 2000}});
    const auto* wheels =
            AddPart("Wheels", 100000000000, 1687500000, 0, 0, 43743000,
                    ScientificAmounts({"1.5e12", "5e12", "1.5e13", "5e13", "1.5e14"}), 3000,
                    RequirementMap{{trackPlates, 1500}, {bottomHull, 2500}, {turret, 1000}});
    const auto* exteriorAttachments =
            AddPart("Exterior Attachments", 200000000000, 3375000000, 0, 0, 87486000,
                    ScientificAmounts({"5e12", "1.5e13", "5e13", "1.5e14", "5e14"}), 5000,
                    RequirementMap{{bottomHull, 3000}, {turret, 1500}, {wheels, 1000}});
    const auto* topHull =
            AddPart("Top Hull", 400000000000, 6750000000, 0, 0, 174972000,
                    ScientificAmounts({"1.5e13", "5e13", "1.5e14", "5e14", "1.5e15"}), 4000,
                    RequirementMap{{turret, 2500}, {wheels, 1500}, {exteriorAttachments, 1000}});
    AddPart("Tracks", 1000000000000, 16875000000, 0, 0, 437430000,
            ScientificAmounts({"5e13", "1.5e14", "5e14", "1.5e15", "5e16"}), 2000,
            RequirementMap{{wheels, 2000}, {exteriorAttachments, 2000}, {topHull, 1000}});
    AddPart("Main Gun", 2000000000000, 33750000000, 0, 0, 874860000,
            ScientificAmounts({"1.5e14", "5e14", "1.5e15", "5e15", "1.5e17"}), 5000,
            AllPartsCompleted(), "All max");
}

}  // namespace tankyard
