/*
 * Steps small scenes and checks which collision and trigger messages reach scripts, and with what
 * data. Recorder is attached to the objects of interest and logs messages in the order they
 * arrive; the tests then look entries up by message name. It has to be added before the steps
 * whose messages matter, since it sees nothing from earlier ones. The scenes are built with the
 * PhysicsTest helpers.
 */
#include "PhysicsFixture.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down every physics message its object receives.
class Recorder : public MonoBehaviour {
public:
    // Keeps the other object's name as text, so an entry can be read without touching that object
    // again. For trigger messages collision stays default constructed, as those callbacks receive
    // just a collider.
    struct Entry {
        std::string what;
        std::string other;
        Collision collision;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
    void OnCollisionStay(const Collision& c) override { Add("stay", c); }
    void OnCollisionExit(const Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(Collider& other) override {
        entries.push_back({"trigger enter", other.gameObject()->name, {}});
    }
    void OnTriggerStay(Collider& other) override {
        entries.push_back({"trigger stay", other.gameObject()->name, {}});
    }
    void OnTriggerExit(Collider& other) override {
        entries.push_back({"trigger exit", other.gameObject()->name, {}});
    }

    // Matches the whole text, so counting "enter" leaves out "trigger enter".
    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries)
            n += e.what == what ? 1 : 0;
        return n;
    }
    // Returns the earliest match, or null when there is none. The pointer leads into the entries
    // vector, so it must not be used after a further message has been logged.
    const Entry* First(const std::string& what) const {
        for (const Entry& e : entries) {
            if (e.what == what)
                return &e;
        }
        return nullptr;
    }

private:
    void Add(const char* what, const Collision& c) {
        // The collision may name no object, in which case the entry gets an empty name.
        entries.push_back({what, c.gameObject() != nullptr ? c.gameObject()->name : "", c});
    }
};

} // namespace

TEST_F(PhysicsTest, LandingReportsNormalsIntoEachSideAndTheImpactSpeed) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<Recorder>();
    // The unit box is centred at 5.5, so its lower face starts at 5 and falls 5 m to the ground at
    // 0.
    Rigidbody* box = Box({0.0f, 5.5f, 0.0f}, Vector3::one(), 2.0f);
    auto* boxLog = box->gameObject()->AddComponent<Recorder>();
    Steps(80);

    const Recorder::Entry* landed = boxLog->First("enter");
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(boxLog->Count("enter"), 1);
    EXPECT_GT(boxLog->Count("stay"), 10);
    EXPECT_EQ(landed->other, "Ground");
    // The ground has no Rigidbody, so the box is told of a collider without a body.
    EXPECT_EQ(landed->collision.rigidbody(), nullptr);
    ASSERT_GT(landed->collision.contactCount(), 0);
    // Normals point towards the object that receives the report: up for the box, down for the
    // ground.
    for (const ContactPoint& contact : landed->collision.contacts) {
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
        EXPECT_EQ(contact.otherCollider(), ground->GetComponent<Collider>());
    }
    // Taken before the contact was resolved: a fall of about 5 m, hit at about sqrt(2 g h).
    EXPECT_NEAR(landed->collision.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 5.0f), 0.6f);
    EXPECT_GT(landed->collision.impulse.y, 0.0f);

    const Recorder::Entry* hit = groundLog->First("enter");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->other, "Box");
    EXPECT_EQ(hit->collision.rigidbody(), box);
    EXPECT_EQ(hit->collision.transform(), box->transform());
    EXPECT_NEAR(hit->collision.contacts.at(0).normal.y, -1.0f, 1e-3f);
    // Relative velocity is the other side's minus the receiver's own. The box falls at about -9.9
    // and the ground is still, so the box reads +9.9 and the ground -9.9.
    EXPECT_NEAR(hit->collision.relativeVelocity.y, -landed->collision.relativeVelocity.y, 1e-4f);

    // Lifted clear: one exit on each side, with no contact points.
    box->transform()->SetPosition({0.0f, 4.0f, 0.0f});
    // The exit messages of this step grow the logs, so landed and hit are not used from here on.
    Steps(1);
    ASSERT_EQ(boxLog->Count("exit"), 1);
    EXPECT_EQ(boxLog->First("exit")->collision.contactCount(), 0);
    EXPECT_EQ(groundLog->Count("exit"), 1);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoCollidesAndAChangeActsAtOnce) {
    LayerMask::SetLayerName(10, "Cars");
    LayerMask::SetLayerName(11, "Ghost");
    const int cars = LayerMask::NameToLayer("Cars");
    const int ghost = LayerMask::NameToLayer("Ghost");
    Physics::IgnoreLayerCollision(cars, ghost);
    // Set as (cars, ghost) and read as (ghost, cars): the matrix is symmetric.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ghost, cars));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(cars, cars));

    Ground();
    Rigidbody* lower = Box({0.0f, 0.5f, 0.0f}, Vector3::one(), 1.0f);
    lower->gameObject()->layer = cars;
    // Starts straight above the lower box with a gap of 0.1, from 1.0 to 1.1, so a fall would hit
    // that box if the layers collided.
    Rigidbody* upper = Box({0.0f, 1.6f, 0.0f}, Vector3::one(), 1.0f);
    upper->gameObject()->layer = ghost;
    auto* log = upper->gameObject()->AddComponent<Recorder>();
    Steps(40);
    // The ghost fell through the car onto the ground beside it.
    EXPECT_NEAR(upper->transform()->position().y, 0.5f, 0.05f);
    // A single contact, and with the ground: passing through the lower box left no message.
    EXPECT_EQ(log->Count("enter"), 1);
    EXPECT_EQ(log->First("enter")->other, "Ground");

    // Solid again: the two now overlap and push apart.
    upper->gameObject()->layer = cars;
    Steps(30);
    // Both boxes were centred near the same point, so the summed distance over the three axes
    // starts close to 0. The sum leaves open along which axis they are pushed apart.
    EXPECT_GT(std::fabs(upper->transform()->position().x - lower->transform()->position().x) +
                  std::fabs(upper->transform()->position().z - lower->transform()->position().z) +
                  std::fabs(upper->transform()->position().y - lower->transform()->position().y),
              0.5f);

    // Bad layers are refused, never turned into shifts by -1.
    Physics::IgnoreLayerCollision(-1, 40);
    // The refused call above must leave nothing behind that a query with a bad layer could pick
    // up.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 0));
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToBothSides) {
    GameObject* gate = GameObject::Create("Gate");
    // The gate is 1 deep, so it spans z 4.5 to 5.5. The car's unit box overlaps it while its
    // centre is between 4 and 6, the half-size sensor between 4.25 and 5.75, which gives two
    // separate pairs.
    gate->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    auto* gateBox = gate->AddComponent<BoxCollider>();
    gateBox->size = {4.0f, 4.0f, 1.0f};
    gateBox->isTrigger = true;
    auto* gateLog = gate->AddComponent<Recorder>();

    // A car whose trigger sits on a child object: its body's object hears the overlap too.
    Rigidbody* car = Box({0.0f, 0.0f, 0.0f}, Vector3::one(), 1.0f);
    car->gameObject()->name = "Car";
    // There is no ground here; with gravity the car would fall away below the gate.
    car->useGravity = false;
    GameObject* sensor = GameObject::Create("Sensor", car->transform());
    auto* sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->isTrigger = true;
    sensorBox->size = {0.5f, 0.5f, 0.5f};
    auto* carLog = car->gameObject()->AddComponent<Recorder>();
    car->SetVelocity({0.0f, 0.0f, 5.0f});

    Steps(100);
    // Two colliders on the car cross the gate: the solid box and the sensor.
    EXPECT_EQ(gateLog->Count("trigger enter"), 2);
    EXPECT_EQ(gateLog->Count("trigger exit"), 2);
    EXPECT_GT(gateLog->Count("trigger stay"), 4);
    EXPECT_EQ(carLog->Count("trigger enter"), 2);
    EXPECT_EQ(carLog->Count("trigger exit"), 2);
    EXPECT_EQ(carLog->First("trigger enter")->other, "Gate");
    EXPECT_EQ(carLog->Count("enter"), 0);
    // A trigger never pushes.
    EXPECT_NEAR(car->velocity().z, 5.0f, 1e-4f);
    // The sensor has no body of its own and belongs to the one on its parent.
    EXPECT_EQ(sensorBox->attachedRigidbody(), car);

    // Two static colliders never report to each other.
    GameObject* wall = GameObject::Create("Wall");
    // Placed right in the gate, so the overlap is certain and the lack of a message must come from
    // neither side having a body.
    wall->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    wall->AddComponent<BoxCollider>();
    Steps(5);
    EXPECT_EQ(gateLog->Count("trigger enter"), 2);
}

TEST_F(PhysicsTest, ReportsSurviveReceiversThatDestroyWhatTheyHit) {
    // A receiver that destroys the other object at once must not break the step.
    class Crusher : public MonoBehaviour {
    public:
        // Runs while the step is still handing out reports, and destroys the ground immediately
        // instead of at the end of the frame.
        void OnCollisionEnter(const Collision& c) override {
            if (GameObject* other = c.gameObject())
                Object::DestroyImmediate(other);
        }
    };
    Ground();
    Rigidbody* box = Box({0.0f, 1.0f, 0.0f});
    box->gameObject()->AddComponent<Crusher>();
    // Dropped from the same height as the first box, so both reach the ground in the same step and
    // this box's contact with it is part of the same round of reports.
    Rigidbody* second = Box({3.0f, 1.0f, 0.0f});
    Steps(40);
    EXPECT_EQ(GameObject::Find("Ground"), nullptr);
    EXPECT_TRUE(box->IsAlive());
    EXPECT_TRUE(second->IsAlive());
    // On intact ground the box would rest at 0.5; below 0 it must have lost its support.
    EXPECT_LT(second->transform()->position().y, 0.0f);
}
