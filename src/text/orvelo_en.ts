<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Explanation</name>
    <message>
        <source>%1, dosage per 100 l</source>
        <translation>%1, dosage per 100 l</translation>
    </message>
    <message>
        <source>%1, volume dosage per 100 l</source>
        <translation>%1, volume dosage per 100 l</translation>
    </message>
    <message>
        <source>%1, potassium added</source>
        <translation>%1, potassium added</translation>
    </message>
    <message>
        <source>%1, ammonium added</source>
        <translation>%1, ammonium added</translation>
    </message>
    <message>
        <source>%1, dosage for %2 l</source>
        <translation>%1, dosage for %2 l</translation>
    </message>
    <message>
        <source>%1, volume dosage for %2 l</source>
        <translation>%1, volume dosage for %2 l</translation>
    </message>
    <message>
        <source>free SO₂ needed</source>
        <translation>free SO₂ needed</translation>
    </message>
    <message>
        <source>addition of free SO₂</source>
        <translation>addition of free SO₂</translation>
    </message>
    <message>
        <source>free SO₂ to add, whole mg/l from 1 to 400</source>
        <translation>free SO₂ to add, whole mg/l from 1 to 400</translation>
    </message>
    <message>
        <source>Brix</source>
        <translation>Brix</translation>
    </message>
    <message>
        <source>CNM</source>
        <translation>CNM</translation>
    </message>
    <message>
        <source>KMW</source>
        <translation>KMW</translation>
    </message>
    <message>
        <source>Oechsle</source>
        <translation>Oechsle</translation>
    </message>
    <message>
        <source>Balling</source>
        <translation>Balling</translation>
    </message>
    <message>
        <source>potential alcohol</source>
        <translation>potential alcohol</translation>
    </message>
    <message>
        <source>specific gravity</source>
        <translation>specific gravity</translation>
    </message>
    <message>
        <source>specific gravity at %2 °C</source>
        <translation>specific gravity at %2 °C</translation>
    </message>
    <message>
        <source>Oechsle at %2 °C</source>
        <translation>Oechsle at %2 °C</translation>
    </message>
    <message>
        <source>as entered</source>
        <translation>as entered</translation>
    </message>
    <message>
        <source>moved to the nearer end of the range</source>
        <translation>moved to the nearer end of the range</translation>
    </message>
    <message>
        <source>the reading corrected for temperature</source>
        <translation>the reading corrected for temperature</translation>
    </message>
    <message>
        <source>%1 mg/l of SO₂ × %2 g for each mg/l = %3 g</source>
        <translation>%1 mg/l of SO₂ × %2 g for each mg/l = %3 g</translation>
    </message>
    <message>
        <source>%1 mg/l of SO₂ × %2 ml for each mg/l = %3 ml</source>
        <translation>%1 mg/l of SO₂ × %2 ml for each mg/l = %3 ml</translation>
    </message>
    <message>
        <source>%1 mg/l of SO₂ × %2 ppm for each mg/l = %3 ppm</source>
        <translation>%1 mg/l of SO₂ × %2 ppm for each mg/l = %3 ppm</translation>
    </message>
    <message>
        <source>%1 g per 100 l × %2 l / 100 l = %3 g</source>
        <translation>%1 g per 100 l × %2 l / 100 l = %3 g</translation>
    </message>
    <message>
        <source>%1 ml per 100 l × %2 l / 100 l = %3 ml</source>
        <translation>%1 ml per 100 l × %2 l / 100 l = %3 ml</translation>
    </message>
    <message>
        <source>%1 mg/l of molecular SO₂ × (1 + 10^(pH %2 − pKa of SO₂ %3)) = %4 mg/l</source>
        <translation>%1 mg/l of molecular SO₂ × (1 + 10^(pH %2 − pKa of SO₂ %3)) = %4 mg/l</translation>
    </message>
    <message>
        <source>%1 mg/l needed − %2 mg/l already in the wine = %3 mg/l</source>
        <translation>%1 mg/l needed − %2 mg/l already in the wine = %3 mg/l</translation>
    </message>
    <message>
        <source>%1 mg/l rounded up to a whole mg/l: %2 mg/l</source>
        <translation>%1 mg/l rounded up to a whole mg/l: %2 mg/l</translation>
    </message>
    <message>
        <source>kept within %1 to %2 mg/l: %3 mg/l</source>
        <translation>kept within %1 to %2 mg/l: %3 mg/l</translation>
    </message>
    <message>
        <source>%1 °Bx by the curve for grape must at 20 °C = %2</source>
        <translation>%1 °Bx by the curve for grape must at 20 °C = %2</translation>
    </message>
    <message>
        <source>specific gravity %1 by the curve for grape must at 20 °C = %2 °Bx</source>
        <translation>specific gravity %1 by the curve for grape must at 20 °C = %2 °Bx</translation>
    </message>
    <message>
        <source>thousandths above water: (specific gravity %1 − 1) × 1000 = %2 °Oe</source>
        <translation>thousandths above water: (specific gravity %1 − 1) × 1000 = %2 °Oe</translation>
    </message>
    <message>
        <source>rounded to a whole degree (halves to even): %1 °Oe</source>
        <translation>rounded to a whole degree (halves to even): %1 °Oe</translation>
    </message>
    <message>
        <source>%1 °CNM × %2 °Oe for each °CNM + %3 °Oe for what is not sugar = %4 °Oe</source>
        <translation>%1 °CNM × %2 °Oe for each °CNM + %3 °Oe for what is not sugar = %4 °Oe</translation>
    </message>
    <message>
        <source>1 (water) + %1 °Oe / 1000 = %2</source>
        <translation>1 (water) + %1 °Oe / 1000 = %2</translation>
    </message>
    <message>
        <source>(%1 °Oe − %2 °Oe for what is not sugar) / %3 °Oe for each °CNM = %4 °CNM</source>
        <translation>(%1 °Oe − %2 °Oe for what is not sugar) / %3 °Oe for each °CNM = %4 °CNM</translation>
    </message>
    <message>
        <source>%1 kg of sugar in 100 l (°CNM) / %2 kg for each % vol = %3 % vol</source>
        <translation>%1 kg of sugar in 100 l (°CNM) / %2 kg for each % vol = %3 % vol</translation>
    </message>
    <message>
        <source>on the Baumé scale (modulus %1): %1 − %1 / specific gravity %2 = %3 °Bé</source>
        <translation>on the Baumé scale (modulus %1): %1 − %1 / specific gravity %2 = %3 °Bé</translation>
    </message>
    <message>
        <source>%1 °Bé × %2 °KMW for each °Bé = %3 °KMW</source>
        <translation>%1 °Bé × %2 °KMW for each °Bé = %3 °KMW</translation>
    </message>
    <message>
        <source>%1 °KMW / %2 °KMW for each °Bé = %3 °Bé</source>
        <translation>%1 °KMW / %2 °KMW for each °Bé = %3 °Bé</translation>
    </message>
    <message>
        <source>from the Baumé scale (modulus %1): %1 / (%1 − %2 °Bé) = %3</source>
        <translation>from the Baumé scale (modulus %1): %1 / (%1 − %2 °Bé) = %3</translation>
    </message>
    <message>
        <source>%1 °KMW / %2 °KMW for each °Bx = %3 °Bx</source>
        <translation>%1 °KMW / %2 °KMW for each °Bx = %3 °Bx</translation>
    </message>
    <message>
        <source>the same as Brix: %1 °Bx</source>
        <translation>the same as Brix: %1 °Bx</translation>
    </message>
    <message>
        <source>the same as Balling: %1 °Blg</source>
        <translation>the same as Balling: %1 °Blg</translation>
    </message>
    <message>
        <source>reading %1 × density of water at %2 °C (%3 kg/m³) / density of water at %4 °C (%5 kg/m³) = %6</source>
        <translation>reading %1 × density of water at %2 °C (%3 kg/m³) / density of water at %4 °C (%5 kg/m³) = %6</translation>
    </message>
    <message>
        <source>% vol</source>
        <translation>% vol</translation>
    </message>
</context>
<context>
    <name>TfrmOrvelo</name>
    <message>
        <source>KALDA</source>
        <translation>KALDA</translation>
    </message>
    <message>
        <source>Dosage of SO2</source>
        <translation>Dosage of SO₂</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>volume dosage per 100l</source>
        <translation>volume dosage per 100l</translation>
    </message>
    <message>
        <source>dosage per 100l</source>
        <translation>dosage per 100l</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>potassium</translation>
    </message>
    <message>
        <source>ammonium</source>
        <translation>ammonium</translation>
    </message>
    <message>
        <source>add</source>
        <translation>add</translation>
    </message>
    <message>
        <source>KALDA Potassium Metabisulfite</source>
        <translation>KALDA Potassium Metabisulfite</translation>
    </message>
    <message>
        <source>TORVEX</source>
        <translation>TORVEX</translation>
    </message>
    <message>
        <source>MIRASET M 15%</source>
        <translation>MIRASET M 15%</translation>
    </message>
    <message>
        <source>MIRASET A 15%</source>
        <translation>MIRASET A 15%</translation>
    </message>
    <message>
        <source>QUANTEL 40%</source>
        <translation>QUANTEL 40%</translation>
    </message>
    <message>
        <source>VARDIN C 63%</source>
        <translation>VARDIN C 63%</translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation>mg/l</translation>
    </message>
    <message>
        <source>to get free SO2</source>
        <translation>to get free SO₂</translation>
    </message>
    <message>
        <source>Sugar and alcohol</source>
        <translation>Sugar and alcohol</translation>
    </message>
    <message>
        <source>BRIX</source>
        <translation>Brix Scale (°Bx)</translation>
    </message>
    <message>
        <source>CNM</source>
        <translation>Normalizovany mostomer  (°CNM / °NM)</translation>
    </message>
    <message>
        <source>OE</source>
        <translation>Oechsle (°Oe)</translation>
    </message>
    <message>
        <source>KMW</source>
        <translation>Klosterneuburger Mostwaage (°KMW)</translation>
    </message>
    <message>
        <source>BLG</source>
        <translation>Balling (°Blg)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Result *</source>
        <translation>Result *</translation>
    </message>
    <message>
        <source>Brix Scale</source>
        <translation>Brix Scale</translation>
    </message>
    <message>
        <source>Normalizovany mostomer  (°CNM / °NM)</source>
        <translation>Normalizovany mostomer</translation>
    </message>
    <message>
        <source>Klosterneuburger Mostwaage</source>
        <translation>Klosterneuburger Mostwaage</translation>
    </message>
    <message>
        <source>Oechsle</source>
        <translation>Oechsle</translation>
    </message>
    <message>
        <source>Balling</source>
        <translation>Balling</translation>
    </message>
    <message>
        <source>Potential Alcohol</source>
        <translation>Potential Alcohol</translation>
    </message>
    <message>
        <source>* - values are calculated for grapes must at 20°C</source>
        <translation>* - values are calculated for grapes must at 20°C</translation>
    </message>
    <message>
        <source>Orvelo - winemakers calculation tool</source>
        <translation>Orvelo - winemakers calculation tool</translation>
    </message>
    <message>
        <source>Orvelo - about</source>
        <translation>Orvelo - about</translation>
    </message>
    <message>
        <source>Brantel is company that helps vinemakers in making wine. In the bigest range of product You can find most know enological company offer.  In our company You can find all You need for winemaking.</source>
        <translation>Brantel is company that helps winemakers in making wine. In the bigest range of product You can find most know enological company offer.  In our company You can find all You need for winemaking.</translation>
    </message>
    <message>
        <source>This program is made for help in basic vinamekers calculation. All calculation are for hobby use. Do not use that program if you do not know  the topic.</source>
        <translation>This freware program is made for help in basic vinamekers calculation. All calculation are for hobby use. Do not use that program if you do not know  the topic.</translation>
    </message>
    <message>
        <source>Click to</source>
        <translation>Click to</translation>
    </message>
    <message>
        <source>actAbout</source>
        <translation>actAbout</translation>
    </message>
    <message>
        <source>The best winemakers shop in Poland</source>
        <translation>The best winemakers shop.</translation>
    </message>
    <message>
        <source>Brantel</source>
        <translation>Brantel</translation>
    </message>
    <message>
        <source>Put value there</source>
        <translation>Put value</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>&lt;- send mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go to www -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URLKalda</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_KALDA@</translation>
    </message>
    <message>
        <source>URLQuantel</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_QUANTEL@</translation>
    </message>
    <message>
        <source>MailHello</source>
        <translation>Hello,</translation>
    </message>
    <message>
        <source>MailBody</source>
        <translation>I&apos;m using Orvelo.</translation>
    </message>
    <message>
        <source>MailBye</source>
        <translation>thanks</translation>
    </message>
    <message>
        <source>MailRecipient</source>
        <translation>@ORVELO_SHOP_MAIL@</translation>
    </message>
    <message>
        <source>MailSubject</source>
        <translation>Orvelo</translation>
    </message>
    <message>
        <source>URLRefr</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_REFR@</translation>
    </message>
    <message>
        <source>URLSO2</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_SO2@</translation>
    </message>
    <message>
        <source>URLBrix</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_BRIX@</translation>
    </message>
    <message>
        <source>URLCNM</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_CNM@</translation>
    </message>
    <message>
        <source>URLAlk</source>
        <translation>@ORVELO_SHOP_SITE@@ORVELO_PAGE_ALK@</translation>
    </message>
    <message>
        <source>LinkStrona</source>
        <translation>@ORVELO_SHOP_HOST@</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Step up</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Step down</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Send e-mail</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>Call the shop</source>
        <translation>Call the shop</translation>
    </message>
    <message>
        <source>Open the shop&apos;s web site</source>
        <translation>Open the shop&apos;s web site</translation>
    </message>
    <message>
        <source>Free SO₂ to add, mg/l</source>
        <translation>Free SO₂ to add, mg/l</translation>
    </message>
    <message>
        <source>Must weight, %1</source>
        <translation>Must weight, %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Calculator pages</source>
        <translation>Calculator pages</translation>
    </message>
    <message>
        <source>whole mg/l only</source>
        <translation>whole mg/l only</translation>
    </message>
    <message>
        <source>digits and one decimal separator</source>
        <translation>digits and one decimal separator</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; is not a valid floating point value.</translation>
    </message>
    <message>
        <source>SO₂ for my wine</source>
        <translation>SO₂ for my wine</translation>
    </message>
    <message>
        <source>%1 tablets</source>
        <translation>%1 tablets</translation>
    </message>
    <message>
        <source>nothing to add</source>
        <translation>nothing to add</translation>
    </message>
    <message>
        <source>free SO₂ reached = %1 mg/l already in the wine + %2 mg/l added = %3 mg/l</source>
        <translation>free SO₂ reached = %1 mg/l already in the wine + %2 mg/l added = %3 mg/l</translation>
    </message>
    <message>
        <source>a solution of the user&apos;s own: its salt is not known</source>
        <translation>a solution of the user&apos;s own: its salt is not known</translation>
    </message>
    <message>
        <source>the pK counts only for a molecular SO₂ target</source>
        <translation>the pK counts only for a molecular SO₂ target</translation>
    </message>
    <message>
        <source>Campden tablets, potassium</source>
        <translation>Campden tablets, potassium</translation>
    </message>
    <message>
        <source>Campden tablets, sodium</source>
        <translation>Campden tablets, sodium</translation>
    </message>
    <message>
        <source>My own SO₂ solution</source>
        <translation>My own SO₂ solution</translation>
    </message>
    <message>
        <source>Target: free SO₂</source>
        <translation>Target: free SO₂</translation>
    </message>
    <message>
        <source>Target: molecular SO₂</source>
        <translation>Target: molecular SO₂</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>One tablet weighs</source>
        <translation>One tablet weighs</translation>
    </message>
    <message>
        <source>Strength of the solution, SO₂</source>
        <translation>Strength of the solution, SO₂</translation>
    </message>
    <message>
        <source>Volume of the batch</source>
        <translation>Volume of the batch</translation>
    </message>
    <message>
        <source>Free SO₂ already in the wine</source>
        <translation>Free SO₂ already in the wine</translation>
    </message>
    <message>
        <source>Free SO₂ wanted</source>
        <translation>Free SO₂ wanted</translation>
    </message>
    <message>
        <source>Molecular SO₂ wanted</source>
        <translation>Molecular SO₂ wanted</translation>
    </message>
    <message>
        <source>pH of the wine</source>
        <translation>pH of the wine</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>%vol</source>
        <translation>%vol</translation>
    </message>
    <message>
        <source>Temperature of the wine</source>
        <translation>Temperature of the wine</translation>
    </message>
    <message>
        <source>Free SO₂ it reaches</source>
        <translation>Free SO₂ it reaches</translation>
    </message>
    <message>
        <source>Ammonium it brings</source>
        <translation>Ammonium it brings</translation>
    </message>
    <message>
        <source>Sodium it brings</source>
        <translation>Sodium it brings</translation>
    </message>
    <message>
        <source>Potassium it brings</source>
        <translation>Potassium it brings</translation>
    </message>
    <message>
        <source>pK of SO₂ used</source>
        <translation>pK of SO₂ used</translation>
    </message>
    <message>
        <source>From must to wine</source>
        <translation>From must to wine</translation>
    </message>
    <message>
        <source>The reading before fermentation must be above the one now.</source>
        <translation>The reading before fermentation must be above the one now.</translation>
    </message>
    <message>
        <source>A refractometer reads lower as the must ferments: the reading now must not be above the first.</source>
        <translation>A refractometer reads lower as the must ferments: the reading now must not be above the first.</translation>
    </message>
    <message>
        <source>The must has fermented too little for Terrill&apos;s formula; use a hydrometer.</source>
        <translation>The must has fermented too little for Terrill&apos;s formula; use a hydrometer.</translation>
    </message>
    <message>
        <source>The must is %1 % fermented; Terrill fitted his formula on beers fermented at least 61 %, so the gravity may be off.</source>
        <translation>The must is %1 % fermented; Terrill fitted his formula on beers fermented at least 61 %, so the gravity may be off.</translation>
    </message>
    <message>
        <source>The must weight wanted is below the one now: sugar only raises it.</source>
        <translation>The must weight wanted is below the one now: sugar only raises it.</translation>
    </message>
    <message>
        <source>Alcohol from two readings</source>
        <translation>Alcohol from two readings</translation>
    </message>
    <message>
        <source>Refractometer during fermentation</source>
        <translation>Refractometer during fermentation</translation>
    </message>
    <message>
        <source>Sugar to add</source>
        <translation>Sugar to add</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Specific gravity before fermentation</source>
        <translation>Specific gravity before fermentation</translation>
    </message>
    <message>
        <source>Specific gravity now</source>
        <translation>Specific gravity now</translation>
    </message>
    <message>
        <source>Refractometer before fermentation</source>
        <translation>Refractometer before fermentation</translation>
    </message>
    <message>
        <source>Refractometer now</source>
        <translation>Refractometer now</translation>
    </message>
    <message>
        <source>Volume of the must</source>
        <translation>Volume of the must</translation>
    </message>
    <message>
        <source>Must weight now</source>
        <translation>Must weight now</translation>
    </message>
    <message>
        <source>Must weight wanted</source>
        <translation>Must weight wanted</translation>
    </message>
    <message>
        <source>Degrees of gravity lost</source>
        <translation>Degrees of gravity lost</translation>
    </message>
    <message>
        <source>Volume after the sugar</source>
        <translation>Volume after the sugar</translation>
    </message>
    <message>
        <source>Potential alcohol</source>
        <translation>Potential alcohol</translation>
    </message>
    <message>
        <source>Potential alcohol wanted</source>
        <translation>Potential alcohol wanted</translation>
    </message>
    <message>
        <source>Target: must weight</source>
        <translation>Target: must weight</translation>
    </message>
    <message>
        <source>Target: potential alcohol</source>
        <translation>Target: potential alcohol</translation>
    </message>
    <message>
        <source>The gravity lost, %1 °Oe, is past the excise table&apos;s last row (100.7 °Oe, 13.6 %vol); its last factor, 0.135, is used.</source>
        <translation>The gravity lost, %1 °Oe, is past the excise table&apos;s last row (100.7 °Oe, 13.6 %vol); its last factor, 0.135, is used.</translation>
    </message>
    <message>
        <source>The reading before fermentation, %1 °Bx for sucrose, is above the 25 °Bx of the strongest worts Terrill&apos;s formula was fitted on, so the gravity may be off.</source>
        <translation>The reading before fermentation, %1 °Bx for sucrose, is above the 25 °Bx of the strongest worts Terrill&apos;s formula was fitted on, so the gravity may be off.</translation>
    </message>
    <message>
        <source>The molecular SO₂ wanted needs %1 mg/l of free SO₂ added; the addition is capped at %2 mg/l, the most a free SO₂ target takes.</source>
        <translation>The molecular SO₂ wanted needs %1 mg/l of free SO₂ added; the addition is capped at %2 mg/l, the most a free SO₂ target takes.</translation>
    </message>
    <message>
        <source>Nothing to add: the wine already holds %1 mg/l of free SO₂, and %2 mg/l are needed.</source>
        <translation>Nothing to add: the wine already holds %1 mg/l of free SO₂, and %2 mg/l are needed.</translation>
    </message>
    <message>
        <source>These readings (OG %1, SG %2, %3 % fermented) lie outside the twelve beers Terrill fitted his formula on (OG 1.036 to 1.106, FG 1.007 to 1.022, 73 to 91 % fermented), so the gravity may be off; P. Novotný&apos;s fit gives %4.</source>
        <translation>These readings (OG %1, SG %2, %3 % fermented) lie outside the twelve beers Terrill fitted his formula on (OG 1.036 to 1.106, FG 1.007 to 1.022, 73 to 91 % fermented), so the gravity may be off; P. Novotný&apos;s fit gives %4.</translation>
    </message>
    <message>
        <source>%1: %2 typed is above the highest this page takes; %3 is used.</source>
        <translation>%1: %2 typed is above the highest this page takes; %3 is used.</translation>
    </message>
    <message>
        <source>%1: %2 typed is below the lowest this page takes; %3 is used.</source>
        <translation>%1: %2 typed is below the lowest this page takes; %3 is used.</translation>
    </message>
    <message>
        <source>The pK table starts at %1: for a colder wine, its pK at %1 understates the free SO₂ the wine needs.</source>
        <translation>The pK table starts at %1: for a colder wine, its pK at %1 understates the free SO₂ the wine needs.</translation>
    </message>
    <message>
        <source>Half tablets are too coarse here: with the tablets rounded to %1 the wine reaches %2 mg/l of free SO₂ instead of %3 mg/l.</source>
        <translation>Half tablets are too coarse here: with the tablets rounded to %1 the wine reaches %2 mg/l of free SO₂ instead of %3 mg/l.</translation>
    </message>
    <message>
        <source>Add whole tablets: %1; dissolve one more in %2 ml of water and add %3 ml of it; the wine then reaches %4 mg/l.</source>
        <translation>Add whole tablets: %1; dissolve one more in %2 ml of water and add %3 ml of it; the wine then reaches %4 mg/l.</translation>
    </message>
    <message>
        <source>Dissolve one tablet in %1 ml of water and add %2 ml of it; the wine then reaches %3 mg/l.</source>
        <translation>Dissolve one tablet in %1 ml of water and add %2 ml of it; the wine then reaches %3 mg/l.</translation>
    </message>
    <message>
        <source>What you enter here is not kept for the next start: %1 cannot be written.</source>
        <translation>What you enter here is not kept for the next start: %1 cannot be written.</translation>
    </message>
    <message>
        <source>Acid only raises the acidity: the acidity wanted must be above the one now.</source>
        <translation>Acid only raises the acidity: the acidity wanted must be above the one now.</translation>
    </message>
    <message>
        <source>A carbonate only lowers the acidity: the acidity wanted must be below the one now.</source>
        <translation>A carbonate only lowers the acidity: the acidity wanted must be below the one now.</translation>
    </message>
    <message>
        <source>No blend of the two reaches a figure outside theirs: the blend wanted must lie between A and B.</source>
        <translation>No blend of the two reaches a figure outside theirs: the blend wanted must lie between A and B.</translation>
    </message>
    <message>
        <source>Spirit only raises the alcohol up to its own: the alcohol wanted must lie between the wine&apos;s and the spirit&apos;s.</source>
        <translation>Spirit only raises the alcohol up to its own: the alcohol wanted must lie between the wine&apos;s and the spirit&apos;s.</translation>
    </message>
    <message>
        <source>Water only lowers the must weight: the one wanted must be below the one now.</source>
        <translation>Water only lowers the must weight: the one wanted must be below the one now.</translation>
    </message>
    <message>
        <source>A nutrient only adds nitrogen: the YAN wanted must be above the one measured.</source>
        <translation>A nutrient only adds nitrogen: the YAN wanted must be above the one measured.</translation>
    </message>
    <message>
        <source>Acid and blending</source>
        <translation>Acid and blending</translation>
    </message>
    <message>
        <source>Acidity in every unit</source>
        <translation>Acidity in every unit</translation>
    </message>
    <message>
        <source>Raise the acidity</source>
        <translation>Raise the acidity</translation>
    </message>
    <message>
        <source>Lower the acidity</source>
        <translation>Lower the acidity</translation>
    </message>
    <message>
        <source>Blend two wines or musts</source>
        <translation>Blend two wines or musts</translation>
    </message>
    <message>
        <source>Fortify with spirit</source>
        <translation>Fortify with spirit</translation>
    </message>
    <message>
        <source>Dilute a must with water</source>
        <translation>Dilute a must with water</translation>
    </message>
    <message>
        <source>Yeast nutrient</source>
        <translation>Yeast nutrient</translation>
    </message>
    <message>
        <source>Entered as tartaric acid, g/l</source>
        <translation>Entered as tartaric acid, g/l</translation>
    </message>
    <message>
        <source>Entered as sulphuric acid, g/l</source>
        <translation>Entered as sulphuric acid, g/l</translation>
    </message>
    <message>
        <source>Entered as malic acid, g/l</source>
        <translation>Entered as malic acid, g/l</translation>
    </message>
    <message>
        <source>Entered as citric acid, g/l</source>
        <translation>Entered as citric acid, g/l</translation>
    </message>
    <message>
        <source>Entered in meq/l</source>
        <translation>Entered in meq/l</translation>
    </message>
    <message>
        <source>Unit of the acidity entered</source>
        <translation>Unit of the acidity entered</translation>
    </message>
    <message>
        <source>With tartaric acid</source>
        <translation>With tartaric acid</translation>
    </message>
    <message>
        <source>With malic acid</source>
        <translation>With malic acid</translation>
    </message>
    <message>
        <source>With citric acid</source>
        <translation>With citric acid</translation>
    </message>
    <message>
        <source>With lactic acid</source>
        <translation>With lactic acid</translation>
    </message>
    <message>
        <source>Acid to add</source>
        <translation>Acid to add</translation>
    </message>
    <message>
        <source>With potassium bicarbonate (KHCO₃)</source>
        <translation>With potassium bicarbonate (KHCO₃)</translation>
    </message>
    <message>
        <source>With calcium carbonate (CaCO₃)</source>
        <translation>With calcium carbonate (CaCO₃)</translation>
    </message>
    <message>
        <source>Deacidifier</source>
        <translation>Deacidifier</translation>
    </message>
    <message>
        <source>Blend to an alcohol</source>
        <translation>Blend to an alcohol</translation>
    </message>
    <message>
        <source>Blend to an acidity</source>
        <translation>Blend to an acidity</translation>
    </message>
    <message>
        <source>Blend to a must weight</source>
        <translation>Blend to a must weight</translation>
    </message>
    <message>
        <source>What the blend is made to</source>
        <translation>What the blend is made to</translation>
    </message>
    <message>
        <source>Volume of wine A</source>
        <translation>Volume of wine A</translation>
    </message>
    <message>
        <source>Volume of the wine</source>
        <translation>Volume of the wine</translation>
    </message>
    <message>
        <source>Titratable acidity</source>
        <translation>Titratable acidity</translation>
    </message>
    <message>
        <source>Acidity now</source>
        <translation>Acidity now</translation>
    </message>
    <message>
        <source>Acidity wanted</source>
        <translation>Acidity wanted</translation>
    </message>
    <message>
        <source>Must A</source>
        <translation>Must A</translation>
    </message>
    <message>
        <source>Wine A</source>
        <translation>Wine A</translation>
    </message>
    <message>
        <source>Must B</source>
        <translation>Must B</translation>
    </message>
    <message>
        <source>Wine B</source>
        <translation>Wine B</translation>
    </message>
    <message>
        <source>Blend wanted</source>
        <translation>Blend wanted</translation>
    </message>
    <message>
        <source>Alcohol of the wine</source>
        <translation>Alcohol of the wine</translation>
    </message>
    <message>
        <source>Alcohol of the spirit</source>
        <translation>Alcohol of the spirit</translation>
    </message>
    <message>
        <source>Alcohol wanted</source>
        <translation>Alcohol wanted</translation>
    </message>
    <message>
        <source>YAN measured</source>
        <translation>YAN measured</translation>
    </message>
    <message>
        <source>YAN wanted</source>
        <translation>YAN wanted</translation>
    </message>
    <message>
        <source>At 20 °C by the table for sugar solutions: %1</source>
        <translation>At 20 °C by the table for sugar solutions: %1</translation>
    </message>
    <message>
        <source>Temperature of the reading</source>
        <translation>Temperature of the reading</translation>
    </message>
    <message>
        <source>Used as read: the table for sugar solutions does not hold for wine, which holds alcohol.</source>
        <translation>Used as read: the table for sugar solutions does not hold for wine, which holds alcohol.</translation>
    </message>
    <message>
        <source>The must reading, %1 °Bx, is outside the table of hydrometer corrections for sugar solutions (0 to 35 °Bx): read it at 20 °C.</source>
        <translation>The must reading, %1 °Bx, is outside the table of hydrometer corrections for sugar solutions (0 to 35 °Bx): read it at 20 °C.</translation>
    </message>
    <message>
        <source>The table of corrections for sugar solutions goes from 10 to 35 °C.</source>
        <translation>The table of corrections for sugar solutions goes from 10 to 35 °C.</translation>
    </message>
    <message>
        <source>Add to the batch</source>
        <translation>Add to the batch</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>In the shop</translation>
    </message>
    <message>
        <source>%1 in the shop</source>
        <translation>%1 in the shop</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>Potassium, sodium or ammonium</source>
        <translation>Potassium, sodium or ammonium</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo the clearing</source>
        <translation>Undo the clearing</translation>
    </message>
    <message>
        <source>Puts back every value and the list&apos;s choice the page had before it was cleared.</source>
        <translation>Puts back every value and the list&apos;s choice the page had before it was cleared.</translation>
    </message>
    <message>
        <source>The hydrometer&apos;s reading of the must before the yeast starts. A grape must usually reads 1.075 to 1.090.</source>
        <translation>The hydrometer&apos;s reading of the must before the yeast starts. A grape must usually reads 1.075 to 1.090.</translation>
    </message>
    <message>
        <source>The hydrometer&apos;s reading now, or once fermentation has ended. A dry wine reads below 1.000, usually 0.990 to 0.996.</source>
        <translation>The hydrometer&apos;s reading now, or once fermentation has ended. A dry wine reads below 1.000, usually 0.990 to 0.996.</translation>
    </message>
    <message>
        <source>The refractometer&apos;s reading of the must before fermentation. A grape must usually reads 20 to 26 °Bx.</source>
        <translation>The refractometer&apos;s reading of the must before fermentation. A grape must usually reads 20 to 26 °Bx.</translation>
    </message>
    <message>
        <source>The refractometer&apos;s reading now, as it shows it. Alcohol makes it read high: a wine fermented dry does not read 0 °Bx.</source>
        <translation>The refractometer&apos;s reading now, as it shows it. Alcohol makes it read high: a wine fermented dry does not read 0 °Bx.</translation>
    </message>
    <message>
        <source>Refractometer correction factor</source>
        <translation>Refractometer correction factor</translation>
    </message>
    <message>
        <source>The number both readings are divided by. 1.00 for grape must, which a refractometer reads true; brewers use about 1.04 for beer wort.</source>
        <translation>The number both readings are divided by. 1.00 for grape must, which a refractometer reads true; brewers use about 1.04 for beer wort.</translation>
    </message>
    <message>
        <source>How much must there is before the sugar goes in, in litres.</source>
        <translation>How much must there is before the sugar goes in, in litres.</translation>
    </message>
    <message>
        <source>The must&apos;s sugar now, on the scale chosen above. A grape must usually has 20 to 26 °Bx, 83 to 110 °Oe.</source>
        <translation>The must&apos;s sugar now, on the scale chosen above. A grape must usually has 20 to 26 °Bx, 83 to 110 °Oe.</translation>
    </message>
    <message>
        <source>The must weight wanted once the sugar is in, on the same scale. About 17 g of sugar in each litre makes 1 %vol more alcohol.</source>
        <translation>The must weight wanted once the sugar is in, on the same scale. About 17 g of sugar in each litre makes 1 %vol more alcohol.</translation>
    </message>
    <message>
        <source>The alcohol the must can reach when it ferments dry. The EU&apos;s rules for wine ask for at least 8.5 %vol (9 in warmer zones) and, as a rule, at most 15 %vol.</source>
        <translation>The alcohol the must can reach when it ferments dry. The EU&apos;s rules for wine ask for at least 8.5 %vol (9 in warmer zones) and, as a rule, at most 15 %vol.</translation>
    </message>
    <message>
        <source>Alcohol, the figure to use</source>
        <translation>Alcohol, the figure to use</translation>
    </message>
    <message>
        <source>Common formula, to compare</source>
        <translation>Common formula, to compare</translation>
    </message>
    <message>
        <source>The excise table&apos;s factor follows the gravity lost, as a real fermentation does: give this figure. The common formula, which most homebrew calculators use, is there to compare: for a wine of 13 %vol it gives about 0.4 %vol less.</source>
        <translation>The excise table&apos;s factor follows the gravity lost, as a real fermentation does: give this figure. The common formula, which most homebrew calculators use, is there to compare: for a wine of 13 %vol it gives about 0.4 %vol less.</translation>
    </message>
    <message>
        <source>The weight of one Campden tablet, as its packet gives it; they typically weigh 0.44 g.</source>
        <translation>The weight of one Campden tablet, as its packet gives it; they typically weigh 0.44 g.</translation>
    </message>
    <message>
        <source>Grams of SO₂ in 100 ml of your own solution. 10 g of potassium metabisulphite made up to 100 ml holds about 5.8 g of SO₂: 5.8 %.</source>
        <translation>Grams of SO₂ in 100 ml of your own solution. 10 g of potassium metabisulphite made up to 100 ml holds about 5.8 g of SO₂: 5.8 %.</translation>
    </message>
    <message>
        <source>How much wine the SO₂ goes into, in litres.</source>
        <translation>How much wine the SO₂ goes into, in litres.</translation>
    </message>
    <message>
        <source>The free SO₂ a test kit measures in the wine now, decimals and all. 0 for a wine no SO₂ was added to and none was measured in.</source>
        <translation>The free SO₂ a test kit measures in the wine now, decimals and all. 0 for a wine no SO₂ was added to and none was measured in.</translation>
    </message>
    <message>
        <source>The free SO₂ the wine is to hold. Its pH decides how much: for 0.8 mg/l of molecular SO₂ a wine at pH 3.4 needs about 32 mg/l, at pH 3.6 about 50 mg/l.</source>
        <translation>The free SO₂ the wine is to hold. Its pH decides how much: for 0.8 mg/l of molecular SO₂ a wine at pH 3.4 needs about 32 mg/l, at pH 3.6 about 50 mg/l.</translation>
    </message>
    <message>
        <source>The part of the free SO₂ that protects the wine. The usual targets: 0.5 to 0.8 mg/l, 0.8 mg/l for a white wine, 0.5 mg/l for a red.</source>
        <translation>The part of the free SO₂ that protects the wine. The usual targets: 0.5 to 0.8 mg/l, 0.8 mg/l for a white wine, 0.5 mg/l for a red.</translation>
    </message>
    <message>
        <source>The wine&apos;s pH, from a pH meter. A white wine usually has 3.10 to 3.45, a red 3.40 to 3.65.</source>
        <translation>The wine&apos;s pH, from a pH meter. A white wine usually has 3.10 to 3.45, a red 3.40 to 3.65.</translation>
    </message>
    <message>
        <source>The wine&apos;s alcohol, in %vol: the more alcohol, the more of the free SO₂ is molecular. The EU&apos;s rules for wine allow, as a rule, 8.5 to 15 %vol.</source>
        <translation>The wine&apos;s alcohol, in %vol: the more alcohol, the more of the free SO₂ is molecular. The EU&apos;s rules for wine allow, as a rule, 8.5 to 15 %vol.</translation>
    </message>
    <message>
        <source>The wine&apos;s temperature. The table of the pK starts at 20 °C: a colder wine is taken at 20 °C and needs a little more free SO₂ than shown.</source>
        <translation>The wine&apos;s temperature. The table of the pK starts at 20 °C: a colder wine is taken at 20 °C and needs a little more free SO₂ than shown.</translation>
    </message>
    <message>
        <source>Scale of the must weight</source>
        <translation>Scale of the must weight</translation>
    </message>
    <message>
        <source>The must&apos;s temperature when the hydrometer was read, 10 to 35 °C. A hydrometer reads true at 20 °C; the reading above is corrected to it.</source>
        <translation>The must&apos;s temperature when the hydrometer was read, 10 to 35 °C. A hydrometer reads true at 20 °C; the reading above is corrected to it.</translation>
    </message>
    <message>
        <source>Orvelo - cellar book</source>
        <translation>Orvelo - cellar book</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Cellar book</source>
        <translation>Cellar book</translation>
    </message>
    <message>
        <source>red wine</source>
        <translation>red wine</translation>
    </message>
    <message>
        <source>white wine</source>
        <translation>white wine</translation>
    </message>
    <message>
        <source>rosé wine</source>
        <translation>rosé wine</translation>
    </message>
    <message>
        <source>fruit wine</source>
        <translation>fruit wine</translation>
    </message>
    <message>
        <source>%1 l</source>
        <translation>%1 l</translation>
    </message>
    <message>
        <source>no reading yet</source>
        <translation>no reading yet</translation>
    </message>
    <message>
        <source>A batch needs a name</source>
        <translation>A batch needs a name</translation>
    </message>
    <message>
        <source>A batch&apos;s volume is more than 0 l</source>
        <translation>A batch&apos;s volume is more than 0 l</translation>
    </message>
    <message>
        <source>New batch</source>
        <translation>New batch</translation>
    </message>
    <message>
        <source>Rename the batch</source>
        <translation>Rename the batch</translation>
    </message>
    <message>
        <source>Volume, l</source>
        <translation>Volume, l</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>Batches</translation>
    </message>
    <message>
        <source>No batches yet. A new one starts with New.</source>
        <translation>No batches yet. A new one starts with New.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>mead</source>
        <translation>mead</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>racking</source>
        <translation>racking</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>A gravity is from %1 to %2 SG</source>
        <translation>A gravity is from %1 to %2 SG</translation>
    </message>
    <message>
        <source>A wine&apos;s pH is from 2 to 5</source>
        <translation>A wine&apos;s pH is from 2 to 5</translation>
    </message>
    <message>
        <source>Free SO₂ is from 0 to 400 mg/l</source>
        <translation>Free SO₂ is from 0 to 400 mg/l</translation>
    </message>
    <message>
        <source>A reading needs a gravity, a pH or a free SO₂</source>
        <translation>A reading needs a gravity, a pH or a free SO₂</translation>
    </message>
    <message>
        <source>A note needs its text</source>
        <translation>A note needs its text</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>No entries yet.</translation>
    </message>
    <message>
        <source>Gravity, SG</source>
        <translation>Gravity, SG</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Free SO₂, mg/l</source>
        <translation>Free SO₂, mg/l</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add the reading</source>
        <translation>Add the reading</translation>
    </message>
    <message>
        <source>Add the note</source>
        <translation>Add the note</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open the batch&apos;s entries</source>
        <translation>Open the batch&apos;s entries</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Show the batch&apos;s curves</source>
        <translation>Show the batch&apos;s curves</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <translation>%1 on day %2</translation>
    </message>
    <message>
        <source>additions: %1</source>
        <translation>additions: %1</translation>
    </message>
    <message>
        <source>Gravity and free SO₂ over the days</source>
        <translation>Gravity and free SO₂ over the days</translation>
    </message>
    <message>
        <source>No readings to draw yet.</source>
        <translation>No readings to draw yet.</translation>
    </message>
    <message>
        <source>Gravity: %1</source>
        <translation>Gravity: %1</translation>
    </message>
    <message>
        <source>%1 mg/l</source>
        <translation>%1 mg/l</translation>
    </message>
    <message>
        <source>free SO₂: %1</source>
        <translation>free SO₂: %1</translation>
    </message>
    <message>
        <source>Delete the batch %1 and every entry of it?</source>
        <translation>Delete the batch %1 and every entry of it?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export to a CSV file</source>
        <translation>Export to a CSV file</translation>
    </message>
    <message>
        <source>batch</source>
        <translation>batch</translation>
    </message>
    <message>
        <source>The file %1 cannot be written; nothing was exported</source>
        <translation>The file %1 cannot be written; nothing was exported</translation>
    </message>
    <message>
        <source>Export the batch %1 or the whole book?</source>
        <translation>Export the batch %1 or the whole book?</translation>
    </message>
    <message>
        <source>This batch</source>
        <translation>This batch</translation>
    </message>
    <message>
        <source>The whole book</source>
        <translation>The whole book</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Deleted “%1”.</translation>
    </message>
    <message>
        <source>Undo the deletion of %1</source>
        <translation>Undo the deletion of %1</translation>
    </message>
    <message>
        <source>cellar-book</source>
        <translation>cellar-book</translation>
    </message>
    <message>
        <source>A reading&apos;s temperature is from %1 to %2 °C</source>
        <translation>A reading&apos;s temperature is from %1 to %2 °C</translation>
    </message>
    <message>
        <source>An addition&apos;s amount is more than 0</source>
        <translation>An addition&apos;s amount is more than 0</translation>
    </message>
    <message>
        <source>The volume after a racking is more than 0 l</source>
        <translation>The volume after a racking is more than 0 l</translation>
    </message>
    <message>
        <source>Temp., °C</source>
        <translation>Temp., °C</translation>
    </message>
    <message>
        <source>Amount, %1</source>
        <translation>Amount, %1</translation>
    </message>
    <message>
        <source>Volume after, l</source>
        <translation>Volume after, l</translation>
    </message>
    <message>
        <source>Temperature read at, °C</source>
        <translation>Temperature read at, °C</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Correct the chosen entry</source>
        <translation>Correct the chosen entry</translation>
    </message>
    <message>
        <source>Save the corrected entry</source>
        <translation>Save the corrected entry</translation>
    </message>
    <message>
        <source>Cancel the correction</source>
        <translation>Cancel the correction</translation>
    </message>
    <message>
        <source>The must weight %1 %2 is outside 0.980 to 1.150 in gravity</source>
        <translation>The must weight %1 %2 is outside 0.980 to 1.150 in gravity</translation>
    </message>
    <message>
        <source>Recorded in the book for %1 at %2.</source>
        <translation>Recorded in the book for %1 at %2.</translation>
    </message>
    <message>
        <source>no batch</source>
        <translation>no batch</translation>
    </message>
    <message>
        <source>Batch in the book</source>
        <translation>Batch in the book</translation>
    </message>
    <message>
        <source>A batch of the cellar book: its figures fill the entries, and its result can be recorded for it.</source>
        <translation>A batch of the cellar book: its figures fill the entries, and its result can be recorded for it.</translation>
    </message>
    <message>
        <source>Record in the book</source>
        <translation>Record in the book</translation>
    </message>
    <message>
        <source>alcohol %1</source>
        <translation>alcohol %1</translation>
    </message>
    <message>
        <source>Volume of must A</source>
        <translation>Volume of must A</translation>
    </message>
</context>
<context>
    <name>book</name>
    <message>
        <source>%1 is not an export of an Orvelo book: %2</source>
        <translation>%1 is not an export of an Orvelo book: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>a batch or an entry without its uid</source>
        <translation>a batch or an entry without its uid</translation>
    </message>
    <message>
        <source>an entry without its kind or its time</source>
        <translation>an entry without its kind or its time</translation>
    </message>
    <message>
        <source>an unknown scale</source>
        <translation>an unknown scale</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Must weight</source>
        <translation>Must weight</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>TA (g/l)</source>
        <translation>TA (g/l)</translation>
    </message>
    <message>
        <source>Free SO2 (mg/l)</source>
        <translation>Free SO₂ (mg/l)</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>For SO2 (mg/l)</source>
        <translation>For SO₂ (mg/l)</translation>
    </message>
    <message>
        <source>Volume (l)</source>
        <translation>Volume (l)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>it is not JSON</translation>
    </message>
    <message>
        <source>it does not say it is one</source>
        <translation>it does not say it is one</translation>
    </message>
    <message>
        <source>it was written by a later Orvelo</source>
        <translation>it was written by a later Orvelo</translation>
    </message>
    <message>
        <source>a batch without its name, kind or start</source>
        <translation>a batch without its name, kind or start</translation>
    </message>
    <message>
        <source>The book %1 is in use by another program; nothing was written</source>
        <translation>The book %1 is in use by another program; nothing was written</translation>
    </message>
    <message>
        <source>The book %1 cannot be written; nothing was written</source>
        <translation>The book %1 cannot be written; nothing was written</translation>
    </message>
    <message>
        <source>The book %1 is damaged; it was left as it is</source>
        <translation>The book %1 is damaged; it was left as it is</translation>
    </message>
    <message>
        <source>The disk is full; nothing was written to the book %1</source>
        <translation>The disk is full; nothing was written to the book %1</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened</source>
        <translation>The book %1 cannot be opened</translation>
    </message>
    <message>
        <source>The file %1 is not an Orvelo book; it was left as it is</source>
        <translation>The file %1 is not an Orvelo book; it was left as it is</translation>
    </message>
    <message>
        <source>The book %1 could not be used: %2</source>
        <translation>The book %1 could not be used: %2</translation>
    </message>
    <message>
        <source>There is no book %1 yet</source>
        <translation>There is no book %1 yet</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is missing; the book cannot be opened</source>
        <translation>The SQLite driver of Qt is missing; the book cannot be opened</translation>
    </message>
    <message>
        <source>The book %1 was written by a later Orvelo; this one leaves it as it is</source>
        <translation>The book %1 was written by a later Orvelo; this one leaves it as it is</translation>
    </message>
    <message>
        <source>The book %1 is from an earlier Orvelo and must be brought up to date, which needs it writable</source>
        <translation>The book %1 is from an earlier Orvelo and must be brought up to date, which needs it writable</translation>
    </message>
    <message>
        <source>The book %1 refused the change: %2</source>
        <translation>The book %1 refused the change: %2</translation>
    </message>
    <message>
        <source>There is no batch &apos;%1&apos; in the book %2</source>
        <translation>There is no batch &apos;%1&apos; in the book %2</translation>
    </message>
    <message>
        <source>It was moved to %1 and a new book begun</source>
        <translation>It was moved to %1 and a new book begun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>white</source>
        <translation>white</translation>
    </message>
    <message>
        <source>rosé</source>
        <translation>rosé</translation>
    </message>
    <message>
        <source>fruit</source>
        <translation>fruit</translation>
    </message>
    <message>
        <source>mead</source>
        <translation>mead</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>racking</source>
        <translation>racking</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>at %1 °C</source>
        <translation>at %1 °C</translation>
    </message>
    <message>
        <source>TA %1 g/l</source>
        <translation>TA %1 g/l</translation>
    </message>
    <message>
        <source>free SO2 %1 mg/l</source>
        <translation>free SO₂ %1 mg/l</translation>
    </message>
    <message>
        <source>for %1 mg/l of free SO2</source>
        <translation>for %1 mg/l of free SO₂</translation>
    </message>
    <message>
        <source>%1 l after it</source>
        <translation>%1 l after it</translation>
    </message>
    <message>
        <source>The book has no batches yet.</source>
        <translation>The book has no batches yet.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>State</source>
        <translation>State</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>Batch %1: %2</source>
        <translation>Batch %1: %2</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>Volume now</source>
        <translation>Volume now</translation>
    </message>
    <message>
        <source>Alcohol so far</source>
        <translation>Alcohol so far</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Free SO2 added since the last reading</source>
        <translation>Free SO₂ added since the last reading</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>No entries yet.</translation>
    </message>
    <message>
        <source>Batch %1 begun: %2</source>
        <translation>Batch %1 begun: %2</translation>
    </message>
    <message>
        <source>Written to %1:</source>
        <translation>Written to %1:</translation>
    </message>
    <message>
        <source>Batch %1 closed: %2</source>
        <translation>Batch %1 closed: %2</translation>
    </message>
    <message>
        <source>New batches imported: %1, new entries: %2</source>
        <translation>New batches imported: %1, new entries: %2</translation>
    </message>
    <message>
        <source>There is no entry %1 in the book %2</source>
        <translation>There is no entry %1 in the book %2</translation>
    </message>
    <message numerus="yes">
        <source>%n tablet(s)</source>
        <translation>
            <numerusform>%n tablet</numerusform>
            <numerusform>%n tablets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 tablets</source>
        <translation>%1 tablets</translation>
    </message>
</context>
<context>
    <name>orvelocalc</name>
    <message>
        <source>How the numbers are made:</source>
        <translation>How the numbers are made:</translation>
    </message>
    <message>
        <source>Read at %1 °C on a hydrometer calibrated at %2 °C: %3</source>
        <translation>Read at %1 °C on a hydrometer calibrated at %2 °C: %3</translation>
    </message>
    <message>
        <source>Specific gravity (%1/%1 °C)</source>
        <translation>Specific gravity (%1/%1 °C)</translation>
    </message>
    <message>
        <source>Molecular SO₂ wanted: %1 %2 at pH %3 (pKa %4)</source>
        <translation>Molecular SO₂ wanted: %1 %2 at pH %3 (pKa %4)</translation>
    </message>
    <message>
        <source>Free SO₂ needed: %1 × (1 + 10^(%2 − %3)) = %4 %5</source>
        <translation>Free SO₂ needed: %1 × (1 + 10^(%2 − %3)) = %4 %5</translation>
    </message>
    <message>
        <source>Free SO₂ already in the wine: %1 %2</source>
        <translation>Free SO₂ already in the wine: %1 %2</translation>
    </message>
    <message>
        <source>No addition needed: the wine already holds the free SO₂ needed. The table is for the entry&apos;s lowest target, %1 %2.</source>
        <translation>No addition needed: the wine already holds the free SO₂ needed. The table is for the entry&apos;s lowest target, %1 %2.</translation>
    </message>
    <message>
        <source>Addition: %1 − %2 = %3 %4, rounded up to %5 %4; more than the entry takes, so capped at %6 %4.</source>
        <translation>Addition: %1 − %2 = %3 %4, rounded up to %5 %4; more than the entry takes, so capped at %6 %4.</translation>
    </message>
    <message>
        <source>Addition: %1 − %2 = %3 %4, rounded up to %5 %4.</source>
        <translation>Addition: %1 − %2 = %3 %4, rounded up to %5 %4.</translation>
    </message>
    <message>
        <source>gravity lost</source>
        <translation>gravity lost</translation>
    </message>
    <message>
        <source>(OG − FG) × 1000 = (%1 − %2) × 1000</source>
        <translation>(OG − FG) × 1000 = (%1 − %2) × 1000</translation>
    </message>
    <message>
        <source>alcohol by the excise table</source>
        <translation>alcohol by the excise table</translation>
    </message>
    <message>
        <source>gravity lost × the table&apos;s factor = %1 × %2</source>
        <translation>gravity lost × the table&apos;s factor = %1 × %2</translation>
    </message>
    <message>
        <source>alcohol by the common formula</source>
        <translation>alcohol by the common formula</translation>
    </message>
    <message>
        <source>(OG − FG) × the common factor 131.25 = (%1 − %2) × 131.25</source>
        <translation>(OG − FG) × the common factor 131.25 = (%1 − %2) × 131.25</translation>
    </message>
    <message>
        <source>Why the two differ: the common formula takes one factor, 131.25, for every wine. The excise table&apos;s factor grows with the gravity lost, from 0.125 to 0.135 per °Oe, because in a weak fermentation the yeast spends more of the sugar on growing and less on alcohol. Below about 7.5 % the common formula gives a little more, above it less: about 0.4 % less for a wine of 13 %.</source>
        <translation>Why the two differ: the common formula takes one factor, 131.25, for every wine. The excise table&apos;s factor grows with the gravity lost, from 0.125 to 0.135 per °Oe, because in a weak fermentation the yeast spends more of the sugar on growing and less on alcohol. Below about 7.5 % the common formula gives a little more, above it less: about 0.4 % less for a wine of 13 %.</translation>
    </message>
    <message>
        <source>the gravity lost, %1 °Oe, is past the excise table&apos;s last row (100.7 °Oe, 13.6 %); its last factor, 0.135, is used</source>
        <translation>the gravity lost, %1 °Oe, is past the excise table&apos;s last row (100.7 °Oe, 13.6 %); its last factor, 0.135, is used</translation>
    </message>
    <message>
        <source>Alcohol from two readings</source>
        <translation>Alcohol from two readings</translation>
    </message>
    <message>
        <source>the table of factors by gravity lost of HM Revenue &amp; Customs (Excise Notice 226)</source>
        <translation>the table of factors by gravity lost of HM Revenue &amp; Customs (Excise Notice 226)</translation>
    </message>
    <message>
        <source>Original gravity (OG)</source>
        <translation>Original gravity (OG)</translation>
    </message>
    <message>
        <source>Final gravity (FG)</source>
        <translation>Final gravity (FG)</translation>
    </message>
    <message>
        <source>Degrees of gravity lost</source>
        <translation>Degrees of gravity lost</translation>
    </message>
    <message>
        <source>Factor from the excise table</source>
        <translation>Factor from the excise table</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>original gravity (OG)</source>
        <translation>original gravity (OG)</translation>
    </message>
    <message>
        <source>final gravity (FG)</source>
        <translation>final gravity (FG)</translation>
    </message>
    <message>
        <source>the converter&apos;s specific gravity for %1</source>
        <translation>the converter&apos;s specific gravity for %1</translation>
    </message>
    <message>
        <source>Refractometer during fermentation</source>
        <translation>Refractometer during fermentation</translation>
    </message>
    <message>
        <source>S. Terrill&apos;s cubic fit (2011) for the gravity; the table of factors of HM Revenue &amp; Customs (Excise Notice 226) for the alcohol</source>
        <translation>S. Terrill&apos;s cubic fit (2011) for the gravity; the table of factors of HM Revenue &amp; Customs (Excise Notice 226) for the alcohol</translation>
    </message>
    <message>
        <source>Reading before fermentation</source>
        <translation>Reading before fermentation</translation>
    </message>
    <message>
        <source>Reading now</source>
        <translation>Reading now</translation>
    </message>
    <message>
        <source>Specific gravity now</source>
        <translation>Specific gravity now</translation>
    </message>
    <message>
        <source>Fermented so far (apparent attenuation)</source>
        <translation>Fermented so far (apparent attenuation)</translation>
    </message>
    <message>
        <source>reading before fermentation, for sucrose</source>
        <translation>reading before fermentation, for sucrose</translation>
    </message>
    <message>
        <source>reading now, for sucrose</source>
        <translation>reading now, for sucrose</translation>
    </message>
    <message>
        <source>the converter&apos;s specific gravity for %1 °Bx</source>
        <translation>the converter&apos;s specific gravity for %1 °Bx</translation>
    </message>
    <message>
        <source>specific gravity now</source>
        <translation>specific gravity now</translation>
    </message>
    <message>
        <source>Terrill&apos;s fit, 1 − 0.0044993 × %1 + 0.011774 × %2 + 0.00027581 × %1² − 0.0012717 × %2² − 0.00000728 × %1³ + 0.000063293 × %2³</source>
        <translation>Terrill&apos;s fit, 1 − 0.0044993 × %1 + 0.011774 × %2 + 0.00027581 × %1² − 0.0012717 × %2² − 0.00000728 × %1³ + 0.000063293 × %2³</translation>
    </message>
    <message>
        <source>fermented so far (apparent attenuation)</source>
        <translation>fermented so far (apparent attenuation)</translation>
    </message>
    <message>
        <source>(OG − SG) / (OG − 1) × 100 = (%1 − %2) / (%1 − 1) × 100</source>
        <translation>(OG − SG) / (OG − 1) × 100 = (%1 − %2) / (%1 − 1) × 100</translation>
    </message>
    <message>
        <source>the must is %1 % fermented (apparent attenuation); Terrill fitted his formula on beers fermented at least 61 %, so the gravity may be off</source>
        <translation>the must is %1 % fermented (apparent attenuation); Terrill fitted his formula on beers fermented at least 61 %, so the gravity may be off</translation>
    </message>
    <message>
        <source>the reading before fermentation, %1 °Bx for sucrose, is above the 25 °Bx of the strongest beer worts Terrill&apos;s formula was fitted on, so the gravity may be off</source>
        <translation>the reading before fermentation, %1 °Bx for sucrose, is above the 25 °Bx of the strongest beer worts Terrill&apos;s formula was fitted on, so the gravity may be off</translation>
    </message>
    <message>
        <source>Sugar to add</source>
        <translation>Sugar to add</translation>
    </message>
    <message>
        <source>the must&apos;s sugar weighed before and after: °Brix is grams of sugar in 100 g of must, and a litre of must weighs its specific gravity times 0.998207 kg, a litre of water at 20 °C</source>
        <translation>the must&apos;s sugar weighed before and after: °Brix is grams of sugar in 100 g of must, and a litre of must weighs its specific gravity times 0.998207 kg, a litre of water at 20 °C</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Must</translation>
    </message>
    <message>
        <source>Must weight now</source>
        <translation>Must weight now</translation>
    </message>
    <message>
        <source>Potential alcohol now</source>
        <translation>Potential alcohol now</translation>
    </message>
    <message>
        <source>Sugar (sucrose) to add</source>
        <translation>Sugar (sucrose) to add</translation>
    </message>
    <message>
        <source>Volume after the sugar dissolves</source>
        <translation>Volume after the sugar dissolves</translation>
    </message>
    <message>
        <source>Must weight reached</source>
        <translation>Must weight reached</translation>
    </message>
    <message>
        <source>Potential alcohol reached</source>
        <translation>Potential alcohol reached</translation>
    </message>
    <message>
        <source>a litre of must now weighs</source>
        <translation>a litre of must now weighs</translation>
    </message>
    <message>
        <source>SG × a litre of water at 20 °C = %1 × %2 kg</source>
        <translation>SG × a litre of water at 20 °C = %1 × %2 kg</translation>
    </message>
    <message>
        <source>the must weighs</source>
        <translation>the must weighs</translation>
    </message>
    <message>
        <source>litres × weight of a litre = %1 × %2 kg</source>
        <translation>litres × weight of a litre = %1 × %2 kg</translation>
    </message>
    <message>
        <source>sugar to add</source>
        <translation>sugar to add</translation>
    </message>
    <message>
        <source>the must&apos;s mass × (°Bx wanted − °Bx now) / (100 − °Bx wanted) = %1 kg × (%2 − %3) / (100 − %2)</source>
        <translation>the must&apos;s mass × (°Bx wanted − °Bx now) / (100 − °Bx wanted) = %1 kg × (%2 − %3) / (100 − %2)</translation>
    </message>
    <message>
        <source>a litre of the sweetened must weighs</source>
        <translation>a litre of the sweetened must weighs</translation>
    </message>
    <message>
        <source>volume after the sugar dissolves</source>
        <translation>volume after the sugar dissolves</translation>
    </message>
    <message>
        <source>(the must&apos;s mass + sugar) / weight of a litre = (%1 + %2) / %3</source>
        <translation>(the must&apos;s mass + sugar) / weight of a litre = (%1 + %2) / %3</translation>
    </message>
    <message>
        <source>volume a kilogram of sugar adds</source>
        <translation>volume a kilogram of sugar adds</translation>
    </message>
    <message>
        <source>(litres after − litres before) / sugar = (%1 − %2) / %3</source>
        <translation>(litres after − litres before) / sugar = (%1 − %2) / %3</translation>
    </message>
    <message>
        <source>sugar by the rule of thumb</source>
        <translation>sugar by the rule of thumb</translation>
    </message>
    <message>
        <source>17 g a litre for each 1 % of alcohol × litres × (alcohol wanted − alcohol now) = 17 g × %1 × (%2 − %3)</source>
        <translation>17 g a litre for each 1 % of alcohol × litres × (alcohol wanted − alcohol now) = 17 g × %1 × (%2 − %3)</translation>
    </message>
    <message>
        <source>Why the rule of thumb asks for less: it counts only the litres you start with. The sugar dissolves into more must than that (about 0.6 l for each kilogram), and that volume has to reach the must weight wanted too. Weighing the sugar against the whole must counts it.</source>
        <translation>Why the rule of thumb asks for less: it counts only the litres you start with. The sugar dissolves into more must than that (about 0.6 l for each kilogram), and that volume has to reach the must weight wanted too. Weighing the sugar against the whole must counts it.</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Method: %1</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>pK %1: the usual figure for wine, whatever its alcohol and temperature (with --alcohol it comes from the OIV table)</source>
        <translation>pK %1: the usual figure for wine, whatever its alcohol and temperature (with --alcohol it comes from the OIV table)</translation>
    </message>
    <message>
        <source>pK %1: from the OIV table (method OIV-MA-AS323-04C, Table 1) for %2 %vol of alcohol at %3 °C</source>
        <translation>pK %1: from the OIV table (method OIV-MA-AS323-04C, Table 1) for %2 %vol of alcohol at %3 °C</translation>
    </message>
    <message>
        <source>pK of SO₂ at %1 %vol and %2 °C</source>
        <translation>pK of SO₂ at %1 %vol and %2 °C</translation>
    </message>
    <message>
        <source>read from the OIV table between %1 and %2 %vol and between %3 and %4 °C</source>
        <translation>read from the OIV table between %1 and %2 %vol and between %3 and %4 °C</translation>
    </message>
    <message>
        <source>free SO₂ needed</source>
        <translation>free SO₂ needed</translation>
    </message>
    <message>
        <source>%1 mg/l molecular SO₂ × (1 + 10 to the power of (pH %2 − pK %3))</source>
        <translation>%1 mg/l molecular SO₂ × (1 + 10 to the power of (pH %2 − pK %3))</translation>
    </message>
    <message>
        <source>your solution, millilitres per 100 l</source>
        <translation>your solution, millilitres per 100 l</translation>
    </message>
    <message>
        <source>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each millilitre (%3 % w/v)</source>
        <translation>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each millilitre (%3 % w/v)</translation>
    </message>
    <message>
        <source>your solution, millilitres for %1 l</source>
        <translation>your solution, millilitres for %1 l</translation>
    </message>
    <message>
        <source>%1 ml per 100 l × %2 l ÷ 100 l</source>
        <translation>%1 ml per 100 l × %2 l ÷ 100 l</translation>
    </message>
    <message>
        <source>Campden tablets, grams per 100 l</source>
        <translation>Campden tablets, grams per 100 l</translation>
    </message>
    <message>
        <source>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each gram of potassium metabisulphite</source>
        <translation>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each gram of potassium metabisulphite</translation>
    </message>
    <message>
        <source>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each gram of sodium metabisulphite</source>
        <translation>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each gram of sodium metabisulphite</translation>
    </message>
    <message>
        <source>Campden tablets per 100 l</source>
        <translation>Campden tablets per 100 l</translation>
    </message>
    <message>
        <source>%1 g ÷ %2 g a tablet</source>
        <translation>%1 g ÷ %2 g a tablet</translation>
    </message>
    <message>
        <source>Campden tablets, potassium added</source>
        <translation>Campden tablets, potassium added</translation>
    </message>
    <message>
        <source>Campden tablets, sodium added</source>
        <translation>Campden tablets, sodium added</translation>
    </message>
    <message>
        <source>%1 g × %2 mg of potassium in each gram ÷ 100 l</source>
        <translation>%1 g × %2 mg of potassium in each gram ÷ 100 l</translation>
    </message>
    <message>
        <source>%1 g × %2 mg of sodium in each gram ÷ 100 l</source>
        <translation>%1 g × %2 mg of sodium in each gram ÷ 100 l</translation>
    </message>
    <message>
        <source>Campden tablets for %1 l</source>
        <translation>Campden tablets for %1 l</translation>
    </message>
    <message>
        <source>%1 per 100 l × %2 l ÷ 100 l</source>
        <translation>%1 per 100 l × %2 l ÷ 100 l</translation>
    </message>
    <message>
        <source>Campden tablets for %1 l, to the nearest half</source>
        <translation>Campden tablets for %1 l, to the nearest half</translation>
    </message>
    <message>
        <source>%1 taken to the nearest half tablet</source>
        <translation>%1 taken to the nearest half tablet</translation>
    </message>
    <message>
        <source>free SO₂ the tablets give in %1 l</source>
        <translation>free SO₂ the tablets give in %1 l</translation>
    </message>
    <message>
        <source>%1 × %2 g a tablet × %3 mg of SO₂ per gram ÷ %4 l</source>
        <translation>%1 × %2 g a tablet × %3 mg of SO₂ per gram ÷ %4 l</translation>
    </message>
    <message>
        <source>potassium the tablets bring in %1 l</source>
        <translation>potassium the tablets bring in %1 l</translation>
    </message>
    <message>
        <source>sodium the tablets bring in %1 l</source>
        <translation>sodium the tablets bring in %1 l</translation>
    </message>
    <message>
        <source>%1 × %2 g a tablet × %3 mg of potassium per gram ÷ %4 l</source>
        <translation>%1 × %2 g a tablet × %3 mg of potassium per gram ÷ %4 l</translation>
    </message>
    <message>
        <source>%1 × %2 g a tablet × %3 mg of sodium per gram ÷ %4 l</source>
        <translation>%1 × %2 g a tablet × %3 mg of sodium per gram ÷ %4 l</translation>
    </message>
    <message>
        <source>Your own agent: a sulphite solution of %1 % SO₂ (w/v)</source>
        <translation>Your own agent: a sulphite solution of %1 % SO₂ (w/v)</translation>
    </message>
    <message>
        <source>per 100 l: %1</source>
        <translation>per 100 l: %1</translation>
    </message>
    <message>
        <source>for %1 l: %2</source>
        <translation>for %1 l: %2</translation>
    </message>
    <message>
        <source>Your own agent: Campden tablets of %1 g, potassium metabisulphite (%2 % of it SO₂)</source>
        <translation>Your own agent: Campden tablets of %1 g, potassium metabisulphite (%2 % of it SO₂)</translation>
    </message>
    <message>
        <source>Your own agent: Campden tablets of %1 g, sodium metabisulphite (%2 % of it SO₂)</source>
        <translation>Your own agent: Campden tablets of %1 g, sodium metabisulphite (%2 % of it SO₂)</translation>
    </message>
    <message>
        <source>per 100 l: %1 (tablets: %2), bringing %3 of potassium</source>
        <translation>per 100 l: %1 (tablets: %2), bringing %3 of potassium</translation>
    </message>
    <message>
        <source>per 100 l: %1 (tablets: %2), bringing %3 of sodium</source>
        <translation>per 100 l: %1 (tablets: %2), bringing %3 of sodium</translation>
    </message>
    <message>
        <source>for %1 l: tablets to add %2 (exactly %3, taken to the nearest half); they give %4 of free SO₂ and bring %5 of potassium</source>
        <translation>for %1 l: tablets to add %2 (exactly %3, taken to the nearest half); they give %4 of free SO₂ and bring %5 of potassium</translation>
    </message>
    <message>
        <source>for %1 l: tablets to add %2 (exactly %3, taken to the nearest half); they give %4 of free SO₂ and bring %5 of sodium</source>
        <translation>for %1 l: tablets to add %2 (exactly %3, taken to the nearest half); they give %4 of free SO₂ and bring %5 of sodium</translation>
    </message>
    <message>
        <source>Titratable acidity in every unit</source>
        <translation>Titratable acidity in every unit</translation>
    </message>
    <message>
        <source>through equivalents: g/l × 1000 ÷ the acid&apos;s grams an equivalent (tartaric 75.04, sulphuric 49.04, malic 67.04, citric 64.04) is meq/l</source>
        <translation>through equivalents: g/l × 1000 ÷ the acid&apos;s grams an equivalent (tartaric 75.04, sulphuric 49.04, malic 67.04, citric 64.04) is meq/l</translation>
    </message>
    <message>
        <source>Acid to add</source>
        <translation>Acid to add</translation>
    </message>
    <message>
        <source>through equivalents: each g/l as tartaric acid takes the acid&apos;s grams an equivalent (tartaric 75.04, malic 67.04, citric 64.04, lactic 90.08) ÷ 75.04 g in each litre</source>
        <translation>through equivalents: each g/l as tartaric acid takes the acid&apos;s grams an equivalent (tartaric 75.04, malic 67.04, citric 64.04, lactic 90.08) ÷ 75.04 g in each litre</translation>
    </message>
    <message>
        <source>Deacidification</source>
        <translation>Deacidification</translation>
    </message>
    <message>
        <source>0.9 g of potassium bicarbonate in each litre for each 1 g/l the acidity drops</source>
        <translation>0.9 g of potassium bicarbonate in each litre for each 1 g/l the acidity drops</translation>
    </message>
    <message>
        <source>0.7 g of calcium carbonate in each litre for each 1 g/l the acidity drops</source>
        <translation>0.7 g of calcium carbonate in each litre for each 1 g/l the acidity drops</translation>
    </message>
    <message>
        <source>Blending two wines or musts</source>
        <translation>Blending two wines or musts</translation>
    </message>
    <message>
        <source>the Pearson square on the musts&apos; masses</source>
        <translation>the Pearson square on the musts&apos; masses</translation>
    </message>
    <message>
        <source>the Pearson square on the wines&apos; volumes</source>
        <translation>the Pearson square on the wines&apos; volumes</translation>
    </message>
    <message>
        <source>Fortifying with spirit</source>
        <translation>Fortifying with spirit</translation>
    </message>
    <message>
        <source>the Pearson square on the volumes of wine and spirit</source>
        <translation>the Pearson square on the volumes of wine and spirit</translation>
    </message>
    <message>
        <source>Water to add</source>
        <translation>Water to add</translation>
    </message>
    <message>
        <source>the must&apos;s sugar weighed before and after: it stays the same while the water adds to the mass</source>
        <translation>the must&apos;s sugar weighed before and after: it stays the same while the water adds to the mass</translation>
    </message>
    <message>
        <source>Yeast nutrient</source>
        <translation>Yeast nutrient</translation>
    </message>
    <message>
        <source>diammonium phosphate is 21.2 % nitrogen: 212 mg of YAN in each gram</source>
        <translation>diammonium phosphate is 21.2 % nitrogen: 212 mg of YAN in each gram</translation>
    </message>
    <message>
        <source>acidity as tartaric acid</source>
        <translation>acidity as tartaric acid</translation>
    </message>
    <message>
        <source>acidity as sulphuric acid</source>
        <translation>acidity as sulphuric acid</translation>
    </message>
    <message>
        <source>acidity as malic acid</source>
        <translation>acidity as malic acid</translation>
    </message>
    <message>
        <source>acidity as citric acid</source>
        <translation>acidity as citric acid</translation>
    </message>
    <message>
        <source>acidity in milliequivalents</source>
        <translation>acidity in milliequivalents</translation>
    </message>
    <message>
        <source>acidity to add, as tartaric acid</source>
        <translation>acidity to add, as tartaric acid</translation>
    </message>
    <message>
        <source>tartaric acid for %1 l</source>
        <translation>tartaric acid for %1 l</translation>
    </message>
    <message>
        <source>malic acid for %1 l</source>
        <translation>malic acid for %1 l</translation>
    </message>
    <message>
        <source>citric acid for %1 l</source>
        <translation>citric acid for %1 l</translation>
    </message>
    <message>
        <source>lactic acid for %1 l</source>
        <translation>lactic acid for %1 l</translation>
    </message>
    <message>
        <source>acidity to take away, as tartaric acid</source>
        <translation>acidity to take away, as tartaric acid</translation>
    </message>
    <message>
        <source>potassium bicarbonate for %1 l</source>
        <translation>potassium bicarbonate for %1 l</translation>
    </message>
    <message>
        <source>calcium carbonate for %1 l</source>
        <translation>calcium carbonate for %1 l</translation>
    </message>
    <message>
        <source>potassium bicarbonate for %1 l by the reaction, neutralising only</source>
        <translation>potassium bicarbonate for %1 l by the reaction, neutralising only</translation>
    </message>
    <message>
        <source>potassium bicarbonate for %1 l by the reaction, all the bitartrate precipitating</source>
        <translation>potassium bicarbonate for %1 l by the reaction, all the bitartrate precipitating</translation>
    </message>
    <message>
        <source>calcium carbonate for %1 l by the reaction</source>
        <translation>calcium carbonate for %1 l by the reaction</translation>
    </message>
    <message>
        <source>must A weighs</source>
        <translation>must A weighs</translation>
    </message>
    <message>
        <source>must B to add, by mass</source>
        <translation>must B to add, by mass</translation>
    </message>
    <message>
        <source>B to add</source>
        <translation>B to add</translation>
    </message>
    <message>
        <source>volume of the blend</source>
        <translation>volume of the blend</translation>
    </message>
    <message>
        <source>B to add if °Brix mixed by volume (wrong)</source>
        <translation>B to add if °Brix mixed by volume (wrong)</translation>
    </message>
    <message>
        <source>spirit to add</source>
        <translation>spirit to add</translation>
    </message>
    <message>
        <source>volume of the fortified wine</source>
        <translation>volume of the fortified wine</translation>
    </message>
    <message>
        <source>water to add, by mass</source>
        <translation>water to add, by mass</translation>
    </message>
    <message>
        <source>water to add</source>
        <translation>water to add</translation>
    </message>
    <message>
        <source>volume after the water</source>
        <translation>volume after the water</translation>
    </message>
    <message>
        <source>water by the shortcut Brix × V1 / V2 (wrong)</source>
        <translation>water by the shortcut Brix × V1 / V2 (wrong)</translation>
    </message>
    <message>
        <source>nitrogen (YAN) to add</source>
        <translation>nitrogen (YAN) to add</translation>
    </message>
    <message>
        <source>diammonium phosphate (DAP) for %1 l</source>
        <translation>diammonium phosphate (DAP) for %1 l</translation>
    </message>
    <message>
        <source>diammonium phosphate in each litre</source>
        <translation>diammonium phosphate in each litre</translation>
    </message>
    <message>
        <source>%1 g/l × 1000 ÷ %2 g an equivalent</source>
        <translation>%1 g/l × 1000 ÷ %2 g an equivalent</translation>
    </message>
    <message>
        <source>%1 meq/l × %2 g an equivalent ÷ 1000</source>
        <translation>%1 meq/l × %2 g an equivalent ÷ 1000</translation>
    </message>
    <message>
        <source>%1 g/l − %2 g/l</source>
        <translation>%1 g/l − %2 g/l</translation>
    </message>
    <message>
        <source>%1 l × %2 g/l × %3 g an equivalent of the acid ÷ %4 g an equivalent of tartaric acid</source>
        <translation>%1 l × %2 g/l × %3 g an equivalent of the acid ÷ %4 g an equivalent of tartaric acid</translation>
    </message>
    <message>
        <source>%1 l × %2 g/l × %3 g for each g/l</source>
        <translation>%1 l × %2 g/l × %3 g for each g/l</translation>
    </message>
    <message>
        <source>molar mass %1 g ÷ (protons taken %2 × %3 g an equivalent of tartaric acid)</source>
        <translation>molar mass %1 g ÷ (protons taken %2 × %3 g an equivalent of tartaric acid)</translation>
    </message>
    <message>
        <source>%1 l × SG %2 × %3 kg a litre of water at 20 °C</source>
        <translation>%1 l × SG %2 × %3 kg a litre of water at 20 °C</translation>
    </message>
    <message>
        <source>%1 l × (%2 − %4) ÷ (%4 − %3)</source>
        <translation>%1 l × (%2 − %4) ÷ (%4 − %3)</translation>
    </message>
    <message>
        <source>%1 kg × (%2 − %4) ÷ (%4 − %3)</source>
        <translation>%1 kg × (%2 − %4) ÷ (%4 − %3)</translation>
    </message>
    <message>
        <source>%1 kg ÷ (SG %2 × %3 kg a litre of water)</source>
        <translation>%1 kg ÷ (SG %2 × %3 kg a litre of water)</translation>
    </message>
    <message>
        <source>%1 l + %2 l</source>
        <translation>%1 l + %2 l</translation>
    </message>
    <message>
        <source>(%1 kg + %2 kg) ÷ (SG %3 × %4 kg a litre of water)</source>
        <translation>(%1 kg + %2 kg) ÷ (SG %3 × %4 kg a litre of water)</translation>
    </message>
    <message>
        <source>%1 l × (%4 − %2) ÷ (%3 − %4)</source>
        <translation>%1 l × (%4 − %2) ÷ (%3 − %4)</translation>
    </message>
    <message>
        <source>%1 kg × (%2 °Bx − %3 °Bx) ÷ %3 °Bx</source>
        <translation>%1 kg × (%2 °Bx − %3 °Bx) ÷ %3 °Bx</translation>
    </message>
    <message>
        <source>%1 kg ÷ %2 kg a litre</source>
        <translation>%1 kg ÷ %2 kg a litre</translation>
    </message>
    <message>
        <source>%1 l × %2 °Bx ÷ %3 °Bx − %1 l</source>
        <translation>%1 l × %2 °Bx ÷ %3 °Bx − %1 l</translation>
    </message>
    <message>
        <source>%1 mg/l − %2 mg/l</source>
        <translation>%1 mg/l − %2 mg/l</translation>
    </message>
    <message>
        <source>%1 l × %2 mg/l ÷ %3 mg of nitrogen in each gram</source>
        <translation>%1 l × %2 mg/l ÷ %3 mg of nitrogen in each gram</translation>
    </message>
    <message>
        <source>%1 g ÷ %2 l</source>
        <translation>%1 g ÷ %2 l</translation>
    </message>
    <message>
        <source>The rise, %1 g/l, is more than the EU allows: acid may raise a wine&apos;s acidity by at most %2 g/l as tartaric acid (1.5 g/l in must).</source>
        <translation>The rise, %1 g/l, is more than the EU allows: acid may raise a wine&apos;s acidity by at most %2 g/l as tartaric acid (1.5 g/l in must).</translation>
    </message>
    <message>
        <source>The acidity wanted, %1 g/l, is above the %2 g/l as tartaric acid that the US TTB allows a finished wine to reach with added acid.</source>
        <translation>The acidity wanted, %1 g/l, is above the %2 g/l as tartaric acid that the US TTB allows a finished wine to reach with added acid.</translation>
    </message>
    <message>
        <source>The drop, %1 g/l, is more than the %2 g/l the literature advises for potassium bicarbonate; past it, use calcium carbonate or blending.</source>
        <translation>The drop, %1 g/l, is more than the %2 g/l the literature advises for potassium bicarbonate; past it, use calcium carbonate or blending.</translation>
    </message>
    <message>
        <source>The drop, %1 g/l, is more than the %2 g/l the literature advises for calcium carbonate; the wine would taste of it.</source>
        <translation>The drop, %1 g/l, is more than the %2 g/l the literature advises for calcium carbonate; the wine would taste of it.</translation>
    </message>
    <message>
        <source>Why the figures differ: the amount shown takes the published %1 g for each g/l. The reaction alone gives %2 g, but the salts that precipitate with the tartaric acid, and how completely they do, change how far each gram lowers the acidity.</source>
        <translation>Why the figures differ: the amount shown takes the published %1 g for each g/l. The reaction alone gives %2 g, but the salts that precipitate with the tartaric acid, and how completely they do, change how far each gram lowers the acidity.</translation>
    </message>
    <message>
        <source>°Brix is grams of sugar in 100 g of must, so the musts are blended by mass, through the converter&apos;s specific gravity. Mixing the °Brix figures by volume, a common error, would ask for %1 l.</source>
        <translation>°Brix is grams of sugar in 100 g of must, so the musts are blended by mass, through the converter&apos;s specific gravity. Mixing the °Brix figures by volume, a common error, would ask for %1 l.</translation>
    </message>
    <message>
        <source>The volumes are taken to add up, but alcohol and water shrink as they mix: 50 ml of each make %1 ml, and no mixture loses more than about %2 % of its volume. A fortified wine shrinks by less than that, and comes out a little stronger than the target.</source>
        <translation>The volumes are taken to add up, but alcohol and water shrink as they mix: 50 ml of each make %1 ml, and no mixture loses more than about %2 % of its volume. A fortified wine shrinks by less than that, and comes out a little stronger than the target.</translation>
    </message>
    <message>
        <source>Why the shortcut Brix × V1 / V2 asks for %1 l instead of %2 l: it treats °Brix as sugar in each litre, but °Brix is sugar in 100 g, and a litre of must weighs more than a litre of water. The sugar&apos;s mass stays the same, so the water is worked out by mass.</source>
        <translation>Why the shortcut Brix × V1 / V2 asks for %1 l instead of %2 l: it treats °Brix as sugar in each litre, but °Brix is sugar in 100 g, and a litre of must weighs more than a litre of water. The sugar&apos;s mass stays the same, so the water is worked out by mass.</translation>
    </message>
    <message>
        <source>That is %1 g/l of diammonium phosphate, more than the %2 g/l the EU allows in must and wine.</source>
        <translation>That is %1 g/l of diammonium phosphate, more than the %2 g/l the EU allows in must and wine.</translation>
    </message>
    <message>
        <source>unknown salt &apos;%1&apos; in --campden (k for potassium, na for sodium metabisulphite)</source>
        <translation>unknown salt &apos;%1&apos; in --campden (k for potassium, na for sodium metabisulphite)</translation>
    </message>
    <message>
        <source>--campden must be more than 0 g, the mass of one tablet</source>
        <translation>--campden must be more than 0 g, the mass of one tablet</translation>
    </message>
    <message>
        <source>--solution must be more than 0 % of SO2</source>
        <translation>--solution must be more than 0 % of SO2</translation>
    </message>
    <message>
        <source>--solution %1 % is more than 100 g of SO2 in 100 ml</source>
        <translation>--solution %1 % is more than 100 g of SO2 in 100 ml</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --lang (en or pl)</source>
        <translation>unknown language &apos;%1&apos; for --lang (en or pl)</translation>
    </message>
    <message>
        <source>--volume must be more than 0 litres</source>
        <translation>--volume must be more than 0 litres</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--alcohol %1 %vol is outside 0 to 15 %vol, the range of the OIV table of the pK of SO2</source>
        <translation>--alcohol %1 %vol is outside 0 to 15 %vol, the range of the OIV table of the pK of SO2</translation>
    </message>
    <message>
        <source>%1 does not apply to so2</source>
        <translation>%1 does not apply to so2</translation>
    </message>
    <message>
        <source>--campden and --solution are two agents; give one of them</source>
        <translation>--campden and --solution are two agents; give one of them</translation>
    </message>
    <message>
        <source>--temp applies to so2 only with --ph and --alcohol</source>
        <translation>--temp applies to so2 only with --ph and --alcohol</translation>
    </message>
    <message>
        <source>so2 takes either TARGET or --ph, not both</source>
        <translation>so2 takes either TARGET or --ph, not both</translation>
    </message>
    <message>
        <source>pH %1 is outside 2.5 to 4.5, the range of wine and must</source>
        <translation>pH %1 is outside 2.5 to 4.5, the range of wine and must</translation>
    </message>
    <message>
        <source>--molecular and --current need --ph</source>
        <translation>--molecular and --current need --ph</translation>
    </message>
    <message>
        <source>--alcohol needs --ph: the pK it gives only matters for the SO2 a pH asks for</source>
        <translation>--alcohol needs --ph: the pK it gives only matters for the SO2 a pH asks for</translation>
    </message>
    <message>
        <source>so2 needs a TARGET in mg/l, or --ph</source>
        <translation>so2 needs a TARGET in mg/l, or --ph</translation>
    </message>
    <message>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <translation>too many arguments for %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 does not apply to must</source>
        <translation>%1 does not apply to must</translation>
    </message>
    <message>
        <source>must needs a VALUE on the %1 scale</source>
        <translation>must needs a VALUE on the %1 scale</translation>
    </message>
    <message>
        <source>--calibrated needs --temp, the temperature of the reading</source>
        <translation>--calibrated needs --temp, the temperature of the reading</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is given twice (&apos;%2&apos;, then &apos;%3&apos;); give it once</source>
        <translation>option &apos;%1&apos; is given twice (&apos;%2&apos;, then &apos;%3&apos;); give it once</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is given twice; give it once</source>
        <translation>option &apos;%1&apos; is given twice; give it once</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>missing command (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient or book)</source>
        <translation>missing command (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient or book)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient or book)</source>
        <translation>unknown command &apos;%1&apos; (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient or book)</translation>
    </message>
    <message>
        <source>SO2 target &apos;%1&apos; is not a whole number of mg/l (digits only)</source>
        <translation>SO2 target &apos;%1&apos; is not a whole number of mg/l (digits only)</translation>
    </message>
    <message>
        <source>must value &apos;%1&apos; has characters the entry does not take (digits, &apos;.&apos; and &apos;,&apos;)</source>
        <translation>must value &apos;%1&apos; has characters the entry does not take (digits, &apos;.&apos; and &apos;,&apos;)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes two values, not &apos;=&apos;</source>
        <translation>option &apos;%1&apos; takes two values, not &apos;=&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a SCALE and a VALUE</source>
        <translation>option &apos;%1&apos; needs a SCALE and a VALUE</translation>
    </message>
    <message>
        <source>--factor %1 is outside 0.8 to 1.2 (1.00 for grape must, 1.04 for wort)</source>
        <translation>--factor %1 is outside 0.8 to 1.2 (1.00 for grape must, 1.04 for wort)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to %2</source>
        <translation>option &apos;%1&apos; does not apply to %2</translation>
    </message>
    <message>
        <source>sugar needs --volume LITRES, the must&apos;s volume</source>
        <translation>sugar needs --volume LITRES, the must&apos;s volume</translation>
    </message>
    <message>
        <source>sugar needs --from SCALE VALUE, the must weight now</source>
        <translation>sugar needs --from SCALE VALUE, the must weight now</translation>
    </message>
    <message>
        <source>sugar needs one target: --to SCALE VALUE or --to-alcohol %VOL</source>
        <translation>sugar needs one target: --to SCALE VALUE or --to-alcohol %VOL</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 applies to %2 only</translation>
    </message>
    <message>
        <source>%1 takes a number, not &apos;%2&apos;</source>
        <translation>%1 takes a number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must not be negative, not &apos;%2&apos;</source>
        <translation>%1 must not be negative, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is too large: &apos;%2&apos;</source>
        <translation>%1 is too large: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Try &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0.980 to 1.150, the gravities of must and wine</source>
        <translation>%1 %2 is outside 0.980 to 1.150, the gravities of must and wine</translation>
    </message>
    <message>
        <source>%1 %2 is a gravity of %3, outside 0.980 to 1.150, the gravities of must and wine</source>
        <translation>%1 %2 is a gravity of %3, outside 0.980 to 1.150, the gravities of must and wine</translation>
    </message>
    <message>
        <source>FG %1 is not below OG %2: a must loses gravity as it ferments</source>
        <translation>FG %1 is not below OG %2: a must loses gravity as it ferments</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to 35 °Bx, a refractometer&apos;s scale</source>
        <translation>%1 %2 is outside %3 to 35 °Bx, a refractometer&apos;s scale</translation>
    </message>
    <message>
        <source>CURRENT_BRIX %1 is above ORIGINAL_BRIX %2: a refractometer reads lower as the must ferments</source>
        <translation>CURRENT_BRIX %1 is above ORIGINAL_BRIX %2: a refractometer reads lower as the must ferments</translation>
    </message>
    <message>
        <source>Terrill&apos;s formula gives no sensible gravity for %1 and %2 °Bx (%3, not below the %4 the must started at): it has fermented too little; use a hydrometer</source>
        <translation>Terrill&apos;s formula gives no sensible gravity for %1 and %2 °Bx (%3, not below the %4 the must started at): it has fermented too little; use a hydrometer</translation>
    </message>
    <message>
        <source>%1 %2 %3 is outside %4 to %5, the %2 scale&apos;s range</source>
        <translation>%1 %2 %3 is outside %4 to %5, the %2 scale&apos;s range</translation>
    </message>
    <message>
        <source>--to-alcohol %1 % is outside %2 to %3 %, the potential alcohol of musts from 40 to 150 °Oe</source>
        <translation>--to-alcohol %1 % is outside %2 to %3 %, the potential alcohol of musts from 40 to 150 °Oe</translation>
    </message>
    <message>
        <source>the target, %1 °Bx, is below the must&apos;s weight now, %2 °Bx: sugar only raises it</source>
        <translation>the target, %1 °Bx, is below the must&apos;s weight now, %2 °Bx: sugar only raises it</translation>
    </message>
    <message>
        <source>unknown scale &apos;%1&apos; (brix, cnm, oe, kmw, blg, or sg)</source>
        <translation>unknown scale &apos;%1&apos; (brix, cnm, oe, kmw, blg, or sg)</translation>
    </message>
    <message>
        <source>must needs a SCALE (brix, cnm, oe, kmw, blg, or sg) and a VALUE</source>
        <translation>must needs a SCALE (brix, cnm, oe, kmw, blg, or sg) and a VALUE</translation>
    </message>
    <message>
        <source>abv needs two readings, OG and FG</source>
        <translation>abv needs two readings, OG and FG</translation>
    </message>
    <message>
        <source>refractometer needs two readings, ORIGINAL_BRIX and CURRENT_BRIX</source>
        <translation>refractometer needs two readings, ORIGINAL_BRIX and CURRENT_BRIX</translation>
    </message>
    <message>
        <source>%1 needs --volume LITRES, the wine&apos;s volume</source>
        <translation>%1 needs --volume LITRES, the wine&apos;s volume</translation>
    </message>
    <message>
        <source>%1 needs --ta NOW, the acidity now in g/l as tartaric</source>
        <translation>%1 needs --ta NOW, the acidity now in g/l as tartaric</translation>
    </message>
    <message>
        <source>%1 needs --to WANTED, the acidity wanted in g/l as tartaric</source>
        <translation>%1 needs --to WANTED, the acidity wanted in g/l as tartaric</translation>
    </message>
    <message>
        <source>%1 needs --volume LITRES, the volume of wine A</source>
        <translation>%1 needs --volume LITRES, the volume of wine A</translation>
    </message>
    <message>
        <source>%1 needs --a VALUE, wine A&apos;s figure</source>
        <translation>%1 needs --a VALUE, wine A&apos;s figure</translation>
    </message>
    <message>
        <source>%1 needs --b VALUE, wine B&apos;s figure</source>
        <translation>%1 needs --b VALUE, wine B&apos;s figure</translation>
    </message>
    <message>
        <source>%1 needs --to VALUE, the blend&apos;s figure</source>
        <translation>%1 needs --to VALUE, the blend&apos;s figure</translation>
    </message>
    <message>
        <source>%1 needs --quantity alcohol, acid or brix</source>
        <translation>%1 needs --quantity alcohol, acid or brix</translation>
    </message>
    <message>
        <source>%1 needs --wine %VOL, the wine&apos;s alcohol</source>
        <translation>%1 needs --wine %VOL, the wine&apos;s alcohol</translation>
    </message>
    <message>
        <source>%1 needs --spirit %VOL, the spirit&apos;s alcohol</source>
        <translation>%1 needs --spirit %VOL, the spirit&apos;s alcohol</translation>
    </message>
    <message>
        <source>%1 needs --to %VOL, the alcohol wanted</source>
        <translation>%1 needs --to %VOL, the alcohol wanted</translation>
    </message>
    <message>
        <source>%1 needs --volume LITRES, the must&apos;s volume</source>
        <translation>%1 needs --volume LITRES, the must&apos;s volume</translation>
    </message>
    <message>
        <source>%1 needs --from SCALE VALUE, the must weight now</source>
        <translation>%1 needs --from SCALE VALUE, the must weight now</translation>
    </message>
    <message>
        <source>%1 needs --to SCALE VALUE, the must weight wanted</source>
        <translation>%1 needs --to SCALE VALUE, the must weight wanted</translation>
    </message>
    <message>
        <source>%1 needs --yan NOW, the YAN measured in mg/l</source>
        <translation>%1 needs --yan NOW, the YAN measured in mg/l</translation>
    </message>
    <message>
        <source>%1 needs --to WANTED, the YAN wanted in mg/l</source>
        <translation>%1 needs --to WANTED, the YAN wanted in mg/l</translation>
    </message>
    <message>
        <source>unknown acid &apos;%1&apos; (tartaric, malic, citric or lactic)</source>
        <translation>unknown acid &apos;%1&apos; (tartaric, malic, citric or lactic)</translation>
    </message>
    <message>
        <source>unknown acid &apos;%1&apos; (tartaric, sulfuric, malic, citric or meq)</source>
        <translation>unknown acid &apos;%1&apos; (tartaric, sulfuric, malic, citric or meq)</translation>
    </message>
    <message>
        <source>acid needs what to do: convert, raise or lower</source>
        <translation>acid needs what to do: convert, raise or lower</translation>
    </message>
    <message>
        <source>unknown acid job &apos;%1&apos; (convert, raise or lower)</source>
        <translation>unknown acid job &apos;%1&apos; (convert, raise or lower)</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 g/l, the acidities of wine</source>
        <translation>%1 %2 is outside %3 to %4 g/l, the acidities of wine</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 meq/l, the acidities of wine</source>
        <translation>%1 %2 is outside %3 to %4 meq/l, the acidities of wine</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 %vol</source>
        <translation>%1 %2 is outside %3 to %4 %vol</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 mg/l</source>
        <translation>%1 %2 is outside %3 to %4 mg/l</translation>
    </message>
    <message>
        <source>--to %1 is not between --a and --b (%2 and %3): no blend of the two reaches it</source>
        <translation>--to %1 is not between --a and --b (%2 and %3): no blend of the two reaches it</translation>
    </message>
    <message>
        <source>acid convert needs VALUE, the acidity</source>
        <translation>acid convert needs VALUE, the acidity</translation>
    </message>
    <message>
        <source>acid lower needs --with khco3 or --with caco3</source>
        <translation>acid lower needs --with khco3 or --with caco3</translation>
    </message>
    <message>
        <source>unknown deacidifier &apos;%1&apos; (khco3 or caco3)</source>
        <translation>unknown deacidifier &apos;%1&apos; (khco3 or caco3)</translation>
    </message>
    <message>
        <source>unknown quantity &apos;%1&apos; (alcohol, acid or brix)</source>
        <translation>unknown quantity &apos;%1&apos; (alcohol, acid or brix)</translation>
    </message>
    <message>
        <source>--to %1 is not above --ta %2: acid only raises the acidity</source>
        <translation>--to %1 is not above --ta %2: acid only raises the acidity</translation>
    </message>
    <message>
        <source>--to %1 is not below --ta %2: a carbonate only lowers the acidity</source>
        <translation>--to %1 is not below --ta %2: a carbonate only lowers the acidity</translation>
    </message>
    <message>
        <source>--to %1 is not between --wine %2 and --spirit %3: spirit only raises the alcohol up to its own</source>
        <translation>--to %1 is not between --wine %2 and --spirit %3: spirit only raises the alcohol up to its own</translation>
    </message>
    <message>
        <source>the target, %1 °Bx, is not below the must&apos;s weight now, %2 °Bx: water only lowers it</source>
        <translation>the target, %1 °Bx, is not below the must&apos;s weight now, %2 °Bx: water only lowers it</translation>
    </message>
    <message>
        <source>--to %1 is not above --yan %2: a nutrient only adds nitrogen</source>
        <translation>--to %1 is not above --yan %2: a nutrient only adds nitrogen</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>book needs a command: batches, new, add, show, close, export or import</source>
        <translation>book needs a command: batches, new, add, show, close, export or import</translation>
    </message>
    <message>
        <source>unknown book command &apos;%1&apos;</source>
        <translation>unknown book command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>book add takes reading, addition, note or racking</source>
        <translation>book add takes reading, addition, note or racking</translation>
    </message>
    <message>
        <source>%1 is not an option of book %2</source>
        <translation>%1 is not an option of book %2</translation>
    </message>
    <message>
        <source>book %1 needs a NAME</source>
        <translation>book %1 needs a NAME</translation>
    </message>
    <message>
        <source>book %1 needs a FILE</source>
        <translation>book %1 needs a FILE</translation>
    </message>
    <message>
        <source>book %1 needs a BATCH</source>
        <translation>book %1 needs a BATCH</translation>
    </message>
    <message>
        <source>%1 %2%3 is outside %4 to %5%3</source>
        <translation>%1 %2%3 is outside %4 to %5%3</translation>
    </message>
    <message>
        <source>--at takes YYYY-MM-DD or YYYY-MM-DDTHH:MM, not &apos;%1&apos;</source>
        <translation>--at takes YYYY-MM-DD or YYYY-MM-DDTHH:MM, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 needs a text</translation>
    </message>
    <message>
        <source>a batch needs a name</source>
        <translation>a batch needs a name</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos; for --kind (red, white, rose, fruit or mead)</source>
        <translation>unknown kind &apos;%1&apos; for --kind (red, white, rose, fruit or mead)</translation>
    </message>
    <message>
        <source>--started takes YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>--started takes YYYY-MM-DD, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a reading takes one must weight: --sg, --brix, --oe, --kmw or --cnm</source>
        <translation>a reading takes one must weight: --sg, --brix, --oe, --kmw or --cnm</translation>
    </message>
    <message>
        <source>--temp is the temperature of a must weight: give --sg, --brix, --oe, --kmw or --cnm with it</source>
        <translation>--temp is the temperature of a must weight: give --sg, --brix, --oe, --kmw or --cnm with it</translation>
    </message>
    <message>
        <source>a reading needs a must weight, --ph, --ta or --free-so2</source>
        <translation>a reading needs a must weight, --ph, --ta or --free-so2</translation>
    </message>
    <message>
        <source>the must weight %1 is outside 0.980 to 1.150 in gravity, the gravities of must and wine</source>
        <translation>the must weight %1 is outside 0.980 to 1.150 in gravity, the gravities of must and wine</translation>
    </message>
    <message>
        <source>an addition needs --what, --amount and --unit</source>
        <translation>an addition needs --what, --amount and --unit</translation>
    </message>
    <message>
        <source>--amount must be more than 0</source>
        <translation>--amount must be more than 0</translation>
    </message>
    <message>
        <source>unknown unit &apos;%1&apos; for --unit (g, ml, kg, l or tablets)</source>
        <translation>unknown unit &apos;%1&apos; for --unit (g, ml, kg, l or tablets)</translation>
    </message>
    <message>
        <source>a note needs --text</source>
        <translation>a note needs --text</translation>
    </message>
    <message>
        <source>a racking needs --volume, the litres after it</source>
        <translation>a racking needs --volume, the litres after it</translation>
    </message>
    <message>
        <source>--book needs a file name</source>
        <translation>--book needs a file name</translation>
    </message>
    <message>
        <source>batch &apos;%1&apos; is closed</source>
        <translation>batch &apos;%1&apos; is closed</translation>
    </message>
    <message>
        <source>book export takes a BATCH or --all</source>
        <translation>book export takes a BATCH or --all</translation>
    </message>
    <message>
        <source>book export takes --csv or --json</source>
        <translation>book export takes --csv or --json</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>cannot read &apos;%1&apos;</translation>
    </message>
    <message>
        <source>there is already a batch &apos;%1&apos;</source>
        <translation>there is already a batch &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At %1 °C by the table for sugar solutions: %2</source>
        <translation>At %1 °C by the table for sugar solutions: %2</translation>
    </message>
    <message>
        <source>The converter takes %1 to %2 only, so the results below are for %3, not for the corrected reading.</source>
        <translation>The converter takes %1 to %2 only, so the results below are for %3, not for the corrected reading.</translation>
    </message>
    <message>
        <source>the reading at %1 °C brought to %2 °C by the table for sugar solutions (NBS C440, Table 110)</source>
        <translation>the reading at %1 °C brought to %2 °C by the table for sugar solutions (NBS C440, Table 110)</translation>
    </message>
    <message>
        <source>the same by the density of water alone, not used: must expands more than water, the sweeter the more</source>
        <translation>the same by the density of water alone, not used: must expands more than water, the sweeter the more</translation>
    </message>
    <message>
        <source>the converter&apos;s °Bx for %1</source>
        <translation>the converter&apos;s °Bx for %1</translation>
    </message>
    <message>
        <source>%1 °Bx + the table&apos;s correction at %2 °C, %3 °Bx</source>
        <translation>%1 °Bx + the table&apos;s correction at %2 °C, %3 °Bx</translation>
    </message>
    <message>
        <source>%1 °Bx + the table&apos;s correction at %2 °C, %3 °Bx, − its correction at %4 °C, %5 °Bx</source>
        <translation>%1 °Bx + the table&apos;s correction at %2 °C, %3 °Bx, − its correction at %4 °C, %5 °Bx</translation>
    </message>
    <message>
        <source>%1 moved as far as the converter&apos;s formulas move from %2 °Bx to %3 °Bx</source>
        <translation>%1 moved as far as the converter&apos;s formulas move from %2 °Bx to %3 °Bx</translation>
    </message>
    <message>
        <source>%1 moved as far as the converter&apos;s formulas move from specific gravity %2 to %3</source>
        <translation>%1 moved as far as the converter&apos;s formulas move from specific gravity %2 to %3</translation>
    </message>
    <message>
        <source>The wine at %1 °C is taken at 20 °C, where the OIV table starts; no published table for wine goes colder. In the cold the pK is lower (Goldberg and Parker, 1985, for water), so a colder wine needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.</source>
        <translation>The wine at %1 °C is taken at 20 °C, where the OIV table starts; no published table for wine goes colder. In the cold the pK is lower (Goldberg and Parker, 1985, for water), so a colder wine needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.</translation>
    </message>
    <message>
        <source>The OIV table starts at 20 °C; for a colder wine the pK is lower (Goldberg and Parker, 1985, for water), so it needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.</source>
        <translation>The OIV table starts at 20 °C; for a colder wine the pK is lower (Goldberg and Parker, 1985, for water), so it needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.</translation>
    </message>
    <message>
        <source>Terrill fitted his formula on twelve beers of original gravity 1.036 to 1.106, final gravity 1.007 to 1.022, 73 to 91 % fermented; these readings (OG %1, SG %2, %3 % fermented) lie outside them, so the gravity may be off</source>
        <translation>Terrill fitted his formula on twelve beers of original gravity 1.036 to 1.106, final gravity 1.007 to 1.022, 73 to 91 % fermented; these readings (OG %1, SG %2, %3 % fermented) lie outside them, so the gravity may be off</translation>
    </message>
    <message>
        <source>%1, %2 below Terrill&apos;s</source>
        <translation>%1, %2 below Terrill&apos;s</translation>
    </message>
    <message>
        <source>%1, %2 above Terrill&apos;s</source>
        <translation>%1, %2 above Terrill&apos;s</translation>
    </message>
    <message>
        <source>By P. Novotný&apos;s fit (2017), for comparison</source>
        <translation>By P. Novotný&apos;s fit (2017), for comparison</translation>
    </message>
    <message>
        <source>specific gravity now by P. Novotný&apos;s fit</source>
        <translation>specific gravity now by P. Novotný&apos;s fit</translation>
    </message>
    <message>
        <source>Novotný&apos;s fit, 1 + 0.00001335 × %1² − 0.00003239 × %1 × %2 + 0.00002916 × %2² − 0.002421 × %1 + 0.006219 × %2</source>
        <translation>Novotný&apos;s fit, 1 + 0.00001335 × %1² − 0.00003239 × %1 × %2 + 0.00002916 × %2² − 0.002421 × %1 + 0.006219 × %2</translation>
    </message>
    <message>
        <source>%1 %2 °C is outside 10 to 35 °C, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>%1 %2 °C is outside 10 to 35 °C, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</translation>
    </message>
    <message>
        <source>--temp %1 °C is outside 0 to 40 °C; the OIV table of the pK of SO2 holds from 20 to 40 °C, and a colder wine is taken at 20 °C</source>
        <translation>--temp %1 °C is outside 0 to 40 °C; the OIV table of the pK of SO2 holds from 20 to 40 °C, and a colder wine is taken at 20 °C</translation>
    </message>
    <message>
        <source>must reading %1 is outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>must reading %1 is outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</translation>
    </message>
    <message>
        <source>must reading %1 is %2 °Bx, which is outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>must reading %1 is %2 °Bx, which is outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</translation>
    </message>
    <message>
        <source>half tablets miss: with the tablets rounded to %1 the wine reaches %2 mg/l of free SO₂, not %3 mg/l</source>
        <translation>half tablets miss: with the tablets rounded to %1 the wine reaches %2 mg/l of free SO₂, not %3 mg/l</translation>
    </message>
    <message>
        <source>instead: add whole tablets: %1; dissolve one more in %2 ml of water and add %3 ml of it; the wine then reaches %4 mg/l</source>
        <translation>instead: add whole tablets: %1; dissolve one more in %2 ml of water and add %3 ml of it; the wine then reaches %4 mg/l</translation>
    </message>
    <message>
        <source>instead: dissolve one tablet in %1 ml of water and add %2 ml of it; the wine then reaches %3 mg/l</source>
        <translation>instead: dissolve one tablet in %1 ml of water and add %2 ml of it; the wine then reaches %3 mg/l</translation>
    </message>
    <message>
        <source>%1 %2 is %3 °Bx, outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>%1 %2 is %3 °Bx, outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</translation>
    </message>
    <message>
        <source>OG as read, before the temperature correction</source>
        <translation>OG as read, before the temperature correction</translation>
    </message>
    <message>
        <source>Must weight as read, before the temperature correction</source>
        <translation>Must weight as read, before the temperature correction</translation>
    </message>
    <message>
        <source>Refractometer correction factor</source>
        <translation>Refractometer correction factor</translation>
    </message>
    <message>
        <source>%1 °Bx / correction factor %2</source>
        <translation>%1 °Bx / correction factor %2</translation>
    </message>
    <message>
        <source>SO2 target is empty: give whole mg/l, 1 to 400</source>
        <translation>SO2 target is empty: give whole mg/l, 1 to 400</translation>
    </message>
    <message>
        <source>must value is empty</source>
        <translation>must value is empty</translation>
    </message>
    <message>
        <source>The target %1 mg/l is outside %2 to %3 mg/l; the table is for %4 mg/l.</source>
        <translation>The target %1 mg/l is outside %2 to %3 mg/l; the table is for %4 mg/l.</translation>
    </message>
    <message>
        <source>The must weight %1 is outside %2 to %3 on this scale; the results are for %4.</source>
        <translation>The must weight %1 is outside %2 to %3 on this scale; the results are for %4.</translation>
    </message>
    <message>
        <source>%1 takes a number with a decimal point, not &apos;%2&apos; (with --decimal-comma it takes a comma)</source>
        <translation>%1 takes a number with a decimal point, not &apos;%2&apos; (with --decimal-comma it takes a comma)</translation>
    </message>
    <message>
        <source>%1 %2: there is no such day or time</source>
        <translation>%1 %2: there is no such day or time</translation>
    </message>
    <message>
        <source>--decimal-comma and --decimal-point are two separators; give one of them</source>
        <translation>--decimal-comma and --decimal-point are two separators; give one of them</translation>
    </message>
    <message>
        <source>%1 %2 l is outside %3 to %4 l, the volumes the window takes</source>
        <translation>%1 %2 l is outside %3 to %4 l, the volumes the window takes</translation>
    </message>
    <message>
        <source>%1 %2 mg/l is outside %3 to %4 mg/l, the figures the window takes</source>
        <translation>%1 %2 mg/l is outside %3 to %4 mg/l, the figures the window takes</translation>
    </message>
</context>
</TS>
