#pragma once
// The conversion and upload pages' steps as the wizard frame reaches them. Until the version-8 conversion
// pages are built ([W2-70] replaces this unit in place) the conversion and upload kinds answer "... is not
// available yet." and these steps do nothing.
void ConvertPageNext();
void ConvertPageBack();
void SetPanelsConvert();
