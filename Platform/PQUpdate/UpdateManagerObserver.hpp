#pragma once

namespace PQUpdate {

class UpdateManager;

// Hears of the update manager's changes, on the user-interface thread. The attachment ends when
// the observer is destroyed.
class UpdateManagerObserver {
public:
	UpdateManagerObserver () = default;
	UpdateManagerObserver (const UpdateManagerObserver&) = delete;
	UpdateManagerObserver& operator= (const UpdateManagerObserver&) = delete;
	virtual ~UpdateManagerObserver ();

	// The manager goes away; it notifies nothing more.
	virtual void SourceDestroyed ();
	virtual void OnDownloadProgress ();
	virtual void OnUpdateStateChanged ();

private:
	friend class UpdateManager;
	UpdateManager* source = nullptr;
};

}
