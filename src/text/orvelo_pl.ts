<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Explanation</name>
    <message>
        <source>%1, dosage per 100 l</source>
        <translation>%1, dawka na 100 l</translation>
    </message>
    <message>
        <source>%1, volume dosage per 100 l</source>
        <translation>%1, dawka roztworu na 100 l</translation>
    </message>
    <message>
        <source>%1, potassium added</source>
        <translation>%1, dodany potas</translation>
    </message>
    <message>
        <source>%1, ammonium added</source>
        <translation>%1, dodany amon</translation>
    </message>
    <message>
        <source>%1, dosage for %2 l</source>
        <translation>%1, dawka na %2 l</translation>
    </message>
    <message>
        <source>%1, volume dosage for %2 l</source>
        <translation>%1, dawka roztworu na %2 l</translation>
    </message>
    <message>
        <source>free SO₂ needed</source>
        <translation>potrzebne wolne SO₂</translation>
    </message>
    <message>
        <source>addition of free SO₂</source>
        <translation>dodatek wolnego SO₂</translation>
    </message>
    <message>
        <source>free SO₂ to add, whole mg/l from 1 to 400</source>
        <translation>wolne SO₂ do dodania, pełne mg/l od 1 do 400</translation>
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
        <translation>potencjalny alkohol</translation>
    </message>
    <message>
        <source>specific gravity</source>
        <translation>ciężar właściwy</translation>
    </message>
    <message>
        <source>specific gravity at %2 °C</source>
        <translation>ciężar właściwy w %2 °C</translation>
    </message>
    <message>
        <source>Oechsle at %2 °C</source>
        <translation>Oechsle w %2 °C</translation>
    </message>
    <message>
        <source>as entered</source>
        <translation>wartość wpisana</translation>
    </message>
    <message>
        <source>moved to the nearer end of the range</source>
        <translation>przesunięte na bliższy koniec zakresu</translation>
    </message>
    <message>
        <source>the reading corrected for temperature</source>
        <translation>odczyt po korekcie temperatury</translation>
    </message>
    <message>
        <source>%1 mg/l of SO₂ × %2 g for each mg/l = %3 g</source>
        <translation>%1 mg/l SO₂ × %2 g na każdy mg/l = %3 g</translation>
    </message>
    <message>
        <source>%1 mg/l of SO₂ × %2 ml for each mg/l = %3 ml</source>
        <translation>%1 mg/l SO₂ × %2 ml na każdy mg/l = %3 ml</translation>
    </message>
    <message>
        <source>%1 mg/l of SO₂ × %2 ppm for each mg/l = %3 ppm</source>
        <translation>%1 mg/l SO₂ × %2 ppm na każdy mg/l = %3 ppm</translation>
    </message>
    <message>
        <source>%1 g per 100 l × %2 l / 100 l = %3 g</source>
        <translation>%1 g na 100 l × %2 l / 100 l = %3 g</translation>
    </message>
    <message>
        <source>%1 ml per 100 l × %2 l / 100 l = %3 ml</source>
        <translation>%1 ml na 100 l × %2 l / 100 l = %3 ml</translation>
    </message>
    <message>
        <source>%1 mg/l of molecular SO₂ × (1 + 10^(pH %2 − pKa of SO₂ %3)) = %4 mg/l</source>
        <translation>%1 mg/l SO₂ cząsteczkowego × (1 + 10^(pH %2 − pKa SO₂ %3)) = %4 mg/l</translation>
    </message>
    <message>
        <source>%1 mg/l needed − %2 mg/l already in the wine = %3 mg/l</source>
        <translation>%1 mg/l potrzebne − %2 mg/l już w winie = %3 mg/l</translation>
    </message>
    <message>
        <source>%1 mg/l rounded up to a whole mg/l: %2 mg/l</source>
        <translation>%1 mg/l zaokrąglone w górę do pełnych mg/l: %2 mg/l</translation>
    </message>
    <message>
        <source>kept within %1 to %2 mg/l: %3 mg/l</source>
        <translation>w granicach od %1 do %2 mg/l: %3 mg/l</translation>
    </message>
    <message>
        <source>%1 °Bx by the curve for grape must at 20 °C = %2</source>
        <translation>%1 °Bx według krzywej dla moszczu winogronowego w 20 °C = %2</translation>
    </message>
    <message>
        <source>specific gravity %1 by the curve for grape must at 20 °C = %2 °Bx</source>
        <translation>ciężar właściwy %1 według krzywej dla moszczu winogronowego w 20 °C = %2 °Bx</translation>
    </message>
    <message>
        <source>thousandths above water: (specific gravity %1 − 1) × 1000 = %2 °Oe</source>
        <translation>tysięczne ponad wodę: (ciężar właściwy %1 − 1) × 1000 = %2 °Oe</translation>
    </message>
    <message>
        <source>rounded to a whole degree (halves to even): %1 °Oe</source>
        <translation>zaokrąglone do pełnego stopnia (połówki do parzystej): %1 °Oe</translation>
    </message>
    <message>
        <source>%1 °CNM × %2 °Oe for each °CNM + %3 °Oe for what is not sugar = %4 °Oe</source>
        <translation>%1 °CNM × %2 °Oe na każdy °CNM + %3 °Oe na ekstrakt bezcukrowy = %4 °Oe</translation>
    </message>
    <message>
        <source>1 (water) + %1 °Oe / 1000 = %2</source>
        <translation>1 (woda) + %1 °Oe / 1000 = %2</translation>
    </message>
    <message>
        <source>(%1 °Oe − %2 °Oe for what is not sugar) / %3 °Oe for each °CNM = %4 °CNM</source>
        <translation>(%1 °Oe − %2 °Oe na ekstrakt bezcukrowy) / %3 °Oe na każdy °CNM = %4 °CNM</translation>
    </message>
    <message>
        <source>%1 kg of sugar in 100 l (°CNM) / %2 kg for each % vol = %3 % vol</source>
        <translation>%1 kg cukru w 100 l (°CNM) / %2 kg na każdy % obj. = %3 % obj.</translation>
    </message>
    <message>
        <source>on the Baumé scale (modulus %1): %1 − %1 / specific gravity %2 = %3 °Bé</source>
        <translation>w skali Baumé (moduł %1): %1 − %1 / ciężar właściwy %2 = %3 °Bé</translation>
    </message>
    <message>
        <source>%1 °Bé × %2 °KMW for each °Bé = %3 °KMW</source>
        <translation>%1 °Bé × %2 °KMW na każdy °Bé = %3 °KMW</translation>
    </message>
    <message>
        <source>%1 °KMW / %2 °KMW for each °Bé = %3 °Bé</source>
        <translation>%1 °KMW / %2 °KMW na każdy °Bé = %3 °Bé</translation>
    </message>
    <message>
        <source>from the Baumé scale (modulus %1): %1 / (%1 − %2 °Bé) = %3</source>
        <translation>ze skali Baumé (moduł %1): %1 / (%1 − %2 °Bé) = %3</translation>
    </message>
    <message>
        <source>%1 °KMW / %2 °KMW for each °Bx = %3 °Bx</source>
        <translation>%1 °KMW / %2 °KMW na każdy °Bx = %3 °Bx</translation>
    </message>
    <message>
        <source>the same as Brix: %1 °Bx</source>
        <translation>tyle samo co Brix: %1 °Bx</translation>
    </message>
    <message>
        <source>the same as Balling: %1 °Blg</source>
        <translation>tyle samo co Balling: %1 °Blg</translation>
    </message>
    <message>
        <source>reading %1 × density of water at %2 °C (%3 kg/m³) / density of water at %4 °C (%5 kg/m³) = %6</source>
        <translation>odczyt %1 × gęstość wody w %2 °C (%3 kg/m³) / gęstość wody w %4 °C (%5 kg/m³) = %6</translation>
    </message>
    <message>
        <source>% vol</source>
        <translation>% obj.</translation>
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
        <translation>Dawkowanie SO₂</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Preparat</translation>
    </message>
    <message>
        <source>volume dosage per 100l</source>
        <translation>dawka roztworu na 100l</translation>
    </message>
    <message>
        <source>dosage per 100l</source>
        <translation>dawka na 100l</translation>
    </message>
    <message>
        <source>potassium</source>
        <translation>potasu</translation>
    </message>
    <message>
        <source>ammonium</source>
        <translation>amoniaku</translation>
    </message>
    <message>
        <source>add</source>
        <translation>dodaje</translation>
    </message>
    <message>
        <source>KALDA Potassium Metabisulfite</source>
        <translation>KALDA Pirosiarczyn Potasu</translation>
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
        <translation>wolne SO₂</translation>
    </message>
    <message>
        <source>Sugar and alcohol</source>
        <translation>Cukier i alkohol</translation>
    </message>
    <message>
        <source>BRIX</source>
        <translation>Skala Brix (°Bx)</translation>
    </message>
    <message>
        <source>CNM</source>
        <translation>(Czeski) Normalizowany Moszczomierz (°CNM / °NM)</translation>
    </message>
    <message>
        <source>OE</source>
        <translation>Moszczomierz Oechslego (°Oe)</translation>
    </message>
    <message>
        <source>KMW</source>
        <translation>Moszczomierz Klostenburski (°KMW)</translation>
    </message>
    <message>
        <source>BLG</source>
        <translation>Moszczomierz Balinga (°Blg)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Result *</source>
        <translation>Result *</translation>
    </message>
    <message>
        <source>Brix Scale</source>
        <translation>Skala Brix</translation>
    </message>
    <message>
        <source>Normalizovany mostomer  (°CNM / °NM)</source>
        <translation>Normalizowany Moszczomierz</translation>
    </message>
    <message>
        <source>Klosterneuburger Mostwaage</source>
        <translation>Klosterneuburger Mostwaage</translation>
    </message>
    <message>
        <source>Oechsle</source>
        <translation>Moszczomierz Oechslego</translation>
    </message>
    <message>
        <source>Balling</source>
        <translation>Moszczomierz Balinga</translation>
    </message>
    <message>
        <source>Potential Alcohol</source>
        <translation>Potencjalny Alkohol</translation>
    </message>
    <message>
        <source>* - values are calculated for grapes must at 20°C</source>
        <translation>* - obliczenia dla moszczu gronowego w temp. 20°C</translation>
    </message>
    <message>
        <source>Orvelo - winemakers calculation tool</source>
        <translation>Orvelo - kalkulator winiarski</translation>
    </message>
    <message>
        <source>Orvelo - about</source>
        <translation>o Orvelo</translation>
    </message>
    <message>
        <source>Brantel is company that helps vinemakers in making wine. In the bigest range of product You can find most know enological company offer.  In our company You can find all You need for winemaking.</source>
        <translation>Brantel to specjalistyczny sklep dla winiarzy. W bogatej ofercie znjadziesz produkty najlepszych firm enologicznych. Nasza firma oferuje wszystko co jest potrzebne do produkcji wina.</translation>
    </message>
    <message>
        <source>This program is made for help in basic vinamekers calculation. All calculation are for hobby use. Do not use that program if you do not know  the topic.</source>
        <translation>Darmowy program wykonujący podstawowe obliczenia winiarskie dla hobbystów. Używanie programu wymaga podstawowej znajomości tematu. Używasz programu na własną odpowiedzialność.</translation>
    </message>
    <message>
        <source>Click to</source>
        <translation>Kliknij -&gt;</translation>
    </message>
    <message>
        <source>actAbout</source>
        <translation>actAbout</translation>
    </message>
    <message>
        <source>The best winemakers shop in Poland</source>
        <translation>Najlepszy sklep dla winiarzy.</translation>
    </message>
    <message>
        <source>Brantel</source>
        <translation>Brantel</translation>
    </message>
    <message>
        <source>Put value there</source>
        <translation>uzupełnij</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>&lt;- send mail</source>
        <translation>&lt;- wiadomość</translation>
    </message>
    <message>
        <source>go to www -&gt;</source>
        <translation>strona -&gt;</translation>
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
        <translation>Cześć,</translation>
    </message>
    <message>
        <source>MailBody</source>
        <translation>Używam programu Orvelo.</translation>
    </message>
    <message>
        <source>MailBye</source>
        <translation>dzięki</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Step up</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Send e-mail</source>
        <translation>Wyślij e-mail</translation>
    </message>
    <message>
        <source>Call the shop</source>
        <translation>Zadzwoń do sklepu</translation>
    </message>
    <message>
        <source>Open the shop&apos;s web site</source>
        <translation>Otwórz stronę sklepu</translation>
    </message>
    <message>
        <source>Free SO₂ to add, mg/l</source>
        <translation>Wolne SO₂ do dodania, mg/l</translation>
    </message>
    <message>
        <source>Must weight, %1</source>
        <translation>Cukier w moszczu, %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Calculator pages</source>
        <translation>Strony kalkulatora</translation>
    </message>
    <message>
        <source>whole mg/l only</source>
        <translation>tylko całe mg/l</translation>
    </message>
    <message>
        <source>digits and one decimal separator</source>
        <translation>cyfry i jeden separator dziesiętny</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>&apos;%1&apos; nie jest poprawną liczbą.</translation>
    </message>
    <message>
        <source>SO₂ for my wine</source>
        <translation>SO₂ dla mojego wina</translation>
    </message>
    <message>
        <source>%1 tablets</source>
        <translation>%1 tabl.</translation>
    </message>
    <message>
        <source>nothing to add</source>
        <translation>nic nie dodawaj</translation>
    </message>
    <message>
        <source>free SO₂ reached = %1 mg/l already in the wine + %2 mg/l added = %3 mg/l</source>
        <translation>wolne SO₂ po dodaniu = %1 mg/l już w winie + %2 mg/l dodane = %3 mg/l</translation>
    </message>
    <message>
        <source>a solution of the user&apos;s own: its salt is not known</source>
        <translation>własny roztwór: nie wiadomo, z jakiej soli</translation>
    </message>
    <message>
        <source>the pK counts only for a molecular SO₂ target</source>
        <translation>pK liczy się tylko przy celu w SO₂ cząsteczkowym</translation>
    </message>
    <message>
        <source>Campden tablets, potassium</source>
        <translation>Tabletki Campden, potasowe</translation>
    </message>
    <message>
        <source>Campden tablets, sodium</source>
        <translation>Tabletki Campden, sodowe</translation>
    </message>
    <message>
        <source>My own SO₂ solution</source>
        <translation>Własny roztwór SO₂</translation>
    </message>
    <message>
        <source>Target: free SO₂</source>
        <translation>Cel: wolne SO₂</translation>
    </message>
    <message>
        <source>Target: molecular SO₂</source>
        <translation>Cel: SO₂ cząsteczkowe</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>One tablet weighs</source>
        <translation>Masa jednej tabletki</translation>
    </message>
    <message>
        <source>Strength of the solution, SO₂</source>
        <translation>Stężenie roztworu, SO₂</translation>
    </message>
    <message>
        <source>Volume of the batch</source>
        <translation>Objętość nastawu</translation>
    </message>
    <message>
        <source>Free SO₂ already in the wine</source>
        <translation>Wolne SO₂ już w winie</translation>
    </message>
    <message>
        <source>Free SO₂ wanted</source>
        <translation>Docelowe wolne SO₂</translation>
    </message>
    <message>
        <source>Molecular SO₂ wanted</source>
        <translation>Docelowe SO₂ cząsteczkowe</translation>
    </message>
    <message>
        <source>pH of the wine</source>
        <translation>pH wina</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>%vol</source>
        <translation>% obj.</translation>
    </message>
    <message>
        <source>Temperature of the wine</source>
        <translation>Temperatura wina</translation>
    </message>
    <message>
        <source>Free SO₂ it reaches</source>
        <translation>Wolne SO₂ po dodaniu</translation>
    </message>
    <message>
        <source>Ammonium it brings</source>
        <translation>Dodany amon</translation>
    </message>
    <message>
        <source>Sodium it brings</source>
        <translation>Dodany sód</translation>
    </message>
    <message>
        <source>Potassium it brings</source>
        <translation>Dodany potas</translation>
    </message>
    <message>
        <source>pK of SO₂ used</source>
        <translation>Użyte pK SO₂</translation>
    </message>
    <message>
        <source>From must to wine</source>
        <translation>Od moszczu do wina</translation>
    </message>
    <message>
        <source>The reading before fermentation must be above the one now.</source>
        <translation>Odczyt przed fermentacją musi być wyższy niż obecny.</translation>
    </message>
    <message>
        <source>A refractometer reads lower as the must ferments: the reading now must not be above the first.</source>
        <translation>Refraktometr pokazuje mniej, gdy moszcz fermentuje: obecny odczyt nie może być wyższy od pierwszego.</translation>
    </message>
    <message>
        <source>The must has fermented too little for Terrill&apos;s formula; use a hydrometer.</source>
        <translation>Moszcz przefermentował za mało dla wzoru Terrilla; użyj areometru.</translation>
    </message>
    <message>
        <source>The must is %1 % fermented; Terrill fitted his formula on beers fermented at least 61 %, so the gravity may be off.</source>
        <translation>Moszcz przefermentował w %1 %; Terrill dopasował wzór do piw przefermentowanych co najmniej w 61 %, więc gęstość może się różnić.</translation>
    </message>
    <message>
        <source>The must weight wanted is below the one now: sugar only raises it.</source>
        <translation>Docelowy ekstrakt jest niższy od obecnego: cukier może go tylko podnieść.</translation>
    </message>
    <message>
        <source>Alcohol from two readings</source>
        <translation>Alkohol z dwóch odczytów</translation>
    </message>
    <message>
        <source>Refractometer during fermentation</source>
        <translation>Refraktometr w czasie fermentacji</translation>
    </message>
    <message>
        <source>Sugar to add</source>
        <translation>Cukier do dodania</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Obliczenie</translation>
    </message>
    <message>
        <source>Specific gravity before fermentation</source>
        <translation>Gęstość przed fermentacją</translation>
    </message>
    <message>
        <source>Specific gravity now</source>
        <translation>Gęstość teraz</translation>
    </message>
    <message>
        <source>Refractometer before fermentation</source>
        <translation>Refraktometr przed fermentacją</translation>
    </message>
    <message>
        <source>Refractometer now</source>
        <translation>Refraktometr teraz</translation>
    </message>
    <message>
        <source>Volume of the must</source>
        <translation>Objętość moszczu</translation>
    </message>
    <message>
        <source>Must weight now</source>
        <translation>Ekstrakt teraz</translation>
    </message>
    <message>
        <source>Must weight wanted</source>
        <translation>Docelowy ekstrakt</translation>
    </message>
    <message>
        <source>Degrees of gravity lost</source>
        <translation>Utracone stopnie gęstości</translation>
    </message>
    <message>
        <source>Volume after the sugar</source>
        <translation>Objętość po dodaniu cukru</translation>
    </message>
    <message>
        <source>Potential alcohol</source>
        <translation>Potencjalny alkohol</translation>
    </message>
    <message>
        <source>Potential alcohol wanted</source>
        <translation>Docelowy potencjalny alkohol</translation>
    </message>
    <message>
        <source>Target: must weight</source>
        <translation>Cel: ekstrakt</translation>
    </message>
    <message>
        <source>Target: potential alcohol</source>
        <translation>Cel: potencjalny alkohol</translation>
    </message>
    <message>
        <source>The gravity lost, %1 °Oe, is past the excise table&apos;s last row (100.7 °Oe, 13.6 %vol); its last factor, 0.135, is used.</source>
        <translation>Utracone stopnie gęstości, %1 °Oe, wykraczają poza ostatni wiersz tabeli akcyzowej (100,7 °Oe, 13,6 % obj.); użyto jej ostatniego współczynnika, 0,135.</translation>
    </message>
    <message>
        <source>The reading before fermentation, %1 °Bx for sucrose, is above the 25 °Bx of the strongest worts Terrill&apos;s formula was fitted on, so the gravity may be off.</source>
        <translation>Odczyt przed fermentacją, %1 °Bx dla sacharozy, przekracza 25 °Bx najmocniejszych brzeczek, na których dopasowano wzór Terrilla, więc gęstość może się różnić.</translation>
    </message>
    <message>
        <source>The molecular SO₂ wanted needs %1 mg/l of free SO₂ added; the addition is capped at %2 mg/l, the most a free SO₂ target takes.</source>
        <translation>Pożądane SO₂ cząsteczkowe wymaga dodania %1 mg/l wolnego SO₂; dodatek ograniczono do %2 mg/l, najwięcej, ile przyjmuje cel wolnego SO₂.</translation>
    </message>
    <message>
        <source>Nothing to add: the wine already holds %1 mg/l of free SO₂, and %2 mg/l are needed.</source>
        <translation>Nic nie trzeba dodawać: wino ma już %1 mg/l wolnego SO₂, a potrzeba %2 mg/l.</translation>
    </message>
    <message>
        <source>These readings (OG %1, SG %2, %3 % fermented) lie outside the twelve beers Terrill fitted his formula on (OG 1.036 to 1.106, FG 1.007 to 1.022, 73 to 91 % fermented), so the gravity may be off; P. Novotný&apos;s fit gives %4.</source>
        <translation>Te odczyty (OG %1, SG %2, odfermentowanie %3 %) wykraczają poza dwanaście piw, na których Terrill oparł swój wzór (OG od 1.036 do 1.106, FG od 1.007 do 1.022, odfermentowanie od 73 do 91 %), więc ciężar może być niedokładny; wzór P. Novotnego daje %4.</translation>
    </message>
    <message>
        <source>%1: %2 typed is above the highest this page takes; %3 is used.</source>
        <translation>%1: wpisano %2, a ta strona przyjmuje najwyżej %3, więc przyjęto %3.</translation>
    </message>
    <message>
        <source>%1: %2 typed is below the lowest this page takes; %3 is used.</source>
        <translation>%1: wpisano %2, a ta strona przyjmuje co najmniej %3, więc przyjęto %3.</translation>
    </message>
    <message>
        <source>The pK table starts at %1: for a colder wine, its pK at %1 understates the free SO₂ the wine needs.</source>
        <translation>Tabela pK zaczyna się od %1: dla chłodniejszego wina pK przy %1 daje zaniżoną ilość potrzebnego wolnego SO₂.</translation>
    </message>
    <message>
        <source>Half tablets are too coarse here: with the tablets rounded to %1 the wine reaches %2 mg/l of free SO₂ instead of %3 mg/l.</source>
        <translation>Połówki tabletek to tu za gruba miara: z tabletkami zaokrąglonymi do %1 wino osiąga %2 mg/l wolnego SO₂ zamiast %3 mg/l.</translation>
    </message>
    <message>
        <source>Add whole tablets: %1; dissolve one more in %2 ml of water and add %3 ml of it; the wine then reaches %4 mg/l.</source>
        <translation>Dodaj całe tabletki (%1), a jeszcze jedną rozpuść w %2 ml wody i dodaj %3 ml tego roztworu; wino osiągnie wtedy %4 mg/l.</translation>
    </message>
    <message>
        <source>Dissolve one tablet in %1 ml of water and add %2 ml of it; the wine then reaches %3 mg/l.</source>
        <translation>Rozpuść jedną tabletkę w %1 ml wody i dodaj %2 ml tego roztworu; wino osiągnie wtedy %3 mg/l.</translation>
    </message>
    <message>
        <source>What you enter here is not kept for the next start: %1 cannot be written.</source>
        <translation>To, co tu wpiszesz, nie zostanie zapamiętane do następnego uruchomienia: nie można zapisać %1.</translation>
    </message>
    <message>
        <source>Acid only raises the acidity: the acidity wanted must be above the one now.</source>
        <translation>Kwas tylko podnosi kwasowość: kwasowość docelowa musi być wyższa niż obecna.</translation>
    </message>
    <message>
        <source>A carbonate only lowers the acidity: the acidity wanted must be below the one now.</source>
        <translation>Węglan tylko obniża kwasowość: kwasowość docelowa musi być niższa niż obecna.</translation>
    </message>
    <message>
        <source>No blend of the two reaches a figure outside theirs: the blend wanted must lie between A and B.</source>
        <translation>Kupaż nie wyjdzie poza wartości obu składników: wartość docelowa musi leżeć między A i B.</translation>
    </message>
    <message>
        <source>Spirit only raises the alcohol up to its own: the alcohol wanted must lie between the wine&apos;s and the spirit&apos;s.</source>
        <translation>Spirytus podnosi alkohol najwyżej do własnego: alkohol docelowy musi leżeć między alkoholem wina a spirytusu.</translation>
    </message>
    <message>
        <source>Water only lowers the must weight: the one wanted must be below the one now.</source>
        <translation>Woda tylko obniża ekstrakt: ekstrakt docelowy musi być niższy niż obecny.</translation>
    </message>
    <message>
        <source>A nutrient only adds nitrogen: the YAN wanted must be above the one measured.</source>
        <translation>Pożywka tylko dodaje azotu: YAN docelowy musi być wyższy niż zmierzony.</translation>
    </message>
    <message>
        <source>Acid and blending</source>
        <translation>Kwasowość i kupaż</translation>
    </message>
    <message>
        <source>Acidity in every unit</source>
        <translation>Kwasowość w różnych jednostkach</translation>
    </message>
    <message>
        <source>Raise the acidity</source>
        <translation>Zakwaszanie</translation>
    </message>
    <message>
        <source>Lower the acidity</source>
        <translation>Odkwaszanie</translation>
    </message>
    <message>
        <source>Blend two wines or musts</source>
        <translation>Kupaż dwóch win lub moszczów</translation>
    </message>
    <message>
        <source>Fortify with spirit</source>
        <translation>Wzmacnianie spirytusem</translation>
    </message>
    <message>
        <source>Dilute a must with water</source>
        <translation>Rozcieńczanie moszczu wodą</translation>
    </message>
    <message>
        <source>Yeast nutrient</source>
        <translation>Pożywka dla drożdży</translation>
    </message>
    <message>
        <source>Entered as tartaric acid, g/l</source>
        <translation>Podana jako kwas winowy, g/l</translation>
    </message>
    <message>
        <source>Entered as sulphuric acid, g/l</source>
        <translation>Podana jako kwas siarkowy, g/l</translation>
    </message>
    <message>
        <source>Entered as malic acid, g/l</source>
        <translation>Podana jako kwas jabłkowy, g/l</translation>
    </message>
    <message>
        <source>Entered as citric acid, g/l</source>
        <translation>Podana jako kwas cytrynowy, g/l</translation>
    </message>
    <message>
        <source>Entered in meq/l</source>
        <translation>Podana w meq/l</translation>
    </message>
    <message>
        <source>Unit of the acidity entered</source>
        <translation>Jednostka podanej kwasowości</translation>
    </message>
    <message>
        <source>With tartaric acid</source>
        <translation>Kwasem winowym</translation>
    </message>
    <message>
        <source>With malic acid</source>
        <translation>Kwasem jabłkowym</translation>
    </message>
    <message>
        <source>With citric acid</source>
        <translation>Kwasem cytrynowym</translation>
    </message>
    <message>
        <source>With lactic acid</source>
        <translation>Kwasem mlekowym</translation>
    </message>
    <message>
        <source>Acid to add</source>
        <translation>Kwas do dodania</translation>
    </message>
    <message>
        <source>With potassium bicarbonate (KHCO₃)</source>
        <translation>Wodorowęglanem potasu (KHCO₃)</translation>
    </message>
    <message>
        <source>With calcium carbonate (CaCO₃)</source>
        <translation>Węglanem wapnia (CaCO₃)</translation>
    </message>
    <message>
        <source>Deacidifier</source>
        <translation>Środek odkwaszający</translation>
    </message>
    <message>
        <source>Blend to an alcohol</source>
        <translation>Kupaż na zawartość alkoholu</translation>
    </message>
    <message>
        <source>Blend to an acidity</source>
        <translation>Kupaż na kwasowość</translation>
    </message>
    <message>
        <source>Blend to a must weight</source>
        <translation>Kupaż na ekstrakt moszczu</translation>
    </message>
    <message>
        <source>What the blend is made to</source>
        <translation>Cel kupażu</translation>
    </message>
    <message>
        <source>Volume of wine A</source>
        <translation>Objętość wina A</translation>
    </message>
    <message>
        <source>Volume of the wine</source>
        <translation>Objętość wina</translation>
    </message>
    <message>
        <source>Titratable acidity</source>
        <translation>Kwasowość miareczkowa</translation>
    </message>
    <message>
        <source>Acidity now</source>
        <translation>Kwasowość teraz</translation>
    </message>
    <message>
        <source>Acidity wanted</source>
        <translation>Kwasowość docelowa</translation>
    </message>
    <message>
        <source>Must A</source>
        <translation>Moszcz A</translation>
    </message>
    <message>
        <source>Wine A</source>
        <translation>Wino A</translation>
    </message>
    <message>
        <source>Must B</source>
        <translation>Moszcz B</translation>
    </message>
    <message>
        <source>Wine B</source>
        <translation>Wino B</translation>
    </message>
    <message>
        <source>Blend wanted</source>
        <translation>Kupaż docelowy</translation>
    </message>
    <message>
        <source>Alcohol of the wine</source>
        <translation>Alkohol wina</translation>
    </message>
    <message>
        <source>Alcohol of the spirit</source>
        <translation>Alkohol spirytusu</translation>
    </message>
    <message>
        <source>Alcohol wanted</source>
        <translation>Alkohol docelowy</translation>
    </message>
    <message>
        <source>YAN measured</source>
        <translation>YAN zmierzony</translation>
    </message>
    <message>
        <source>YAN wanted</source>
        <translation>YAN docelowy</translation>
    </message>
    <message>
        <source>At 20 °C by the table for sugar solutions: %1</source>
        <translation>W 20 °C według tabeli dla roztworów cukru: %1</translation>
    </message>
    <message>
        <source>Temperature of the reading</source>
        <translation>Temperatura odczytu</translation>
    </message>
    <message>
        <source>Used as read: the table for sugar solutions does not hold for wine, which holds alcohol.</source>
        <translation>Przyjęta tak, jak odczytana: tabela dla roztworów cukru nie dotyczy wina, które zawiera alkohol.</translation>
    </message>
    <message>
        <source>The must reading, %1 °Bx, is outside the table of hydrometer corrections for sugar solutions (0 to 35 °Bx): read it at 20 °C.</source>
        <translation>Odczyt moszczu, %1 °Bx, wykracza poza tabelę poprawek areometru dla roztworów cukru (od 0 do 35 °Bx): zmierz go w 20 °C.</translation>
    </message>
    <message>
        <source>The table of corrections for sugar solutions goes from 10 to 35 °C.</source>
        <translation>Tabela poprawek dla roztworów cukru obejmuje od 10 do 35 °C.</translation>
    </message>
    <message>
        <source>Add to the batch</source>
        <translation>Dodaj do nastawu</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>W sklepie</translation>
    </message>
    <message>
        <source>%1 in the shop</source>
        <translation>%1 w sklepie</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nie wiadomo</translation>
    </message>
    <message>
        <source>Potassium, sodium or ammonium</source>
        <translation>Potas, sód lub amon</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo the clearing</source>
        <translation>Cofnij wyczyszczenie</translation>
    </message>
    <message>
        <source>Puts back every value and the list&apos;s choice the page had before it was cleared.</source>
        <translation>Przywraca wszystkie wartości i wybór z listy sprzed wyczyszczenia strony.</translation>
    </message>
    <message>
        <source>The hydrometer&apos;s reading of the must before the yeast starts. A grape must usually reads 1.075 to 1.090.</source>
        <translation>Odczyt areometru w moszczu, zanim ruszą drożdże. Moszcz winogronowy ma zwykle od 1.075 do 1.090.</translation>
    </message>
    <message>
        <source>The hydrometer&apos;s reading now, or once fermentation has ended. A dry wine reads below 1.000, usually 0.990 to 0.996.</source>
        <translation>Odczyt areometru teraz albo po zakończeniu fermentacji. Wino wytrawne ma poniżej 1.000, zwykle od 0.990 do 0.996.</translation>
    </message>
    <message>
        <source>The refractometer&apos;s reading of the must before fermentation. A grape must usually reads 20 to 26 °Bx.</source>
        <translation>Odczyt refraktometru w moszczu przed fermentacją. Moszcz winogronowy ma zwykle od 20 do 26 °Bx.</translation>
    </message>
    <message>
        <source>The refractometer&apos;s reading now, as it shows it. Alcohol makes it read high: a wine fermented dry does not read 0 °Bx.</source>
        <translation>Odczyt refraktometru teraz, taki, jaki pokazuje. Alkohol go zawyża: wino wyfermentowane do sucha nie pokazuje 0 °Bx.</translation>
    </message>
    <message>
        <source>Refractometer correction factor</source>
        <translation>Współczynnik korekcji refraktometru</translation>
    </message>
    <message>
        <source>The number both readings are divided by. 1.00 for grape must, which a refractometer reads true; brewers use about 1.04 for beer wort.</source>
        <translation>Liczba, przez którą dzieli się oba odczyty. 1.00 dla moszczu winogronowego, który refraktometr odczytuje wiernie; piwowarzy przyjmują około 1.04 dla brzeczki.</translation>
    </message>
    <message>
        <source>How much must there is before the sugar goes in, in litres.</source>
        <translation>Ile jest moszczu przed dodaniem cukru, w litrach.</translation>
    </message>
    <message>
        <source>The must&apos;s sugar now, on the scale chosen above. A grape must usually has 20 to 26 °Bx, 83 to 110 °Oe.</source>
        <translation>Cukier w moszczu teraz, w skali wybranej powyżej. Moszcz winogronowy ma zwykle od 20 do 26 °Bx, od 83 do 110 °Oe.</translation>
    </message>
    <message>
        <source>The must weight wanted once the sugar is in, on the same scale. About 17 g of sugar in each litre makes 1 %vol more alcohol.</source>
        <translation>Ekstrakt moszczu, jaki ma być po dodaniu cukru, w tej samej skali. Około 17 g cukru na każdy litr daje 1 %obj. alkoholu więcej.</translation>
    </message>
    <message>
        <source>The alcohol the must can reach when it ferments dry. The EU&apos;s rules for wine ask for at least 8.5 %vol (9 in warmer zones) and, as a rule, at most 15 %vol.</source>
        <translation>Alkohol, jaki moszcz osiągnie, gdy wyfermentuje do sucha. Unijne przepisy o winie wymagają co najmniej 8.5 %obj. (9 w cieplejszych strefach) i z reguły najwyżej 15 %obj.</translation>
    </message>
    <message>
        <source>Alcohol, the figure to use</source>
        <translation>Alkohol – ten wynik podawaj</translation>
    </message>
    <message>
        <source>Common formula, to compare</source>
        <translation>Popularny wzór – do porównania</translation>
    </message>
    <message>
        <source>The excise table&apos;s factor follows the gravity lost, as a real fermentation does: give this figure. The common formula, which most homebrew calculators use, is there to compare: for a wine of 13 %vol it gives about 0.4 %vol less.</source>
        <translation>Współczynnik z tabeli akcyzowej zmienia się z ubytkiem gęstości, tak jak w prawdziwej fermentacji: ten wynik podawaj. Popularny wzór, którego używa większość kalkulatorów domowego wyrobu, jest do porównania: dla wina o 13 %obj. daje około 0.4 %obj. mniej.</translation>
    </message>
    <message>
        <source>The weight of one Campden tablet, as its packet gives it; they typically weigh 0.44 g.</source>
        <translation>Masa jednej tabletki Campden, podana na opakowaniu; zwykle waży 0.44 g.</translation>
    </message>
    <message>
        <source>Grams of SO₂ in 100 ml of your own solution. 10 g of potassium metabisulphite made up to 100 ml holds about 5.8 g of SO₂: 5.8 %.</source>
        <translation>Gramy SO₂ w 100 ml własnego roztworu. 10 g pirosiarczynu potasu uzupełnione wodą do 100 ml zawiera około 5.8 g SO₂, czyli 5.8 %.</translation>
    </message>
    <message>
        <source>How much wine the SO₂ goes into, in litres.</source>
        <translation>Ile wina dostanie SO₂, w litrach.</translation>
    </message>
    <message>
        <source>The free SO₂ a test kit measures in the wine now, decimals and all. 0 for a wine no SO₂ was added to and none was measured in.</source>
        <translation>Wolne SO₂, które zestaw testowy mierzy teraz w winie, razem z częścią dziesiętną. 0 dla wina, do którego nie dodano SO₂ i w którym go nie zmierzono.</translation>
    </message>
    <message>
        <source>The free SO₂ the wine is to hold. Its pH decides how much: for 0.8 mg/l of molecular SO₂ a wine at pH 3.4 needs about 32 mg/l, at pH 3.6 about 50 mg/l.</source>
        <translation>Wolne SO₂, jakie ma zawierać wino. Ile, zależy od pH: dla 0.8 mg/l SO₂ cząsteczkowego wino o pH 3.4 potrzebuje około 32 mg/l, o pH 3.6 około 50 mg/l.</translation>
    </message>
    <message>
        <source>The part of the free SO₂ that protects the wine. The usual targets: 0.5 to 0.8 mg/l, 0.8 mg/l for a white wine, 0.5 mg/l for a red.</source>
        <translation>Część wolnego SO₂, która chroni wino. Zwykle od 0.5 do 0.8 mg/l: 0.8 mg/l dla wina białego, 0.5 mg/l dla czerwonego.</translation>
    </message>
    <message>
        <source>The wine&apos;s pH, from a pH meter. A white wine usually has 3.10 to 3.45, a red 3.40 to 3.65.</source>
        <translation>pH wina z pehametru. Wino białe ma zwykle od 3.10 do 3.45, czerwone od 3.40 do 3.65.</translation>
    </message>
    <message>
        <source>The wine&apos;s alcohol, in %vol: the more alcohol, the more of the free SO₂ is molecular. The EU&apos;s rules for wine allow, as a rule, 8.5 to 15 %vol.</source>
        <translation>Alkohol wina w %obj.: im więcej alkoholu, tym większa część wolnego SO₂ jest cząsteczkowa. Unijne przepisy o winie dopuszczają z reguły od 8.5 do 15 %obj.</translation>
    </message>
    <message>
        <source>The wine&apos;s temperature. The table of the pK starts at 20 °C: a colder wine is taken at 20 °C and needs a little more free SO₂ than shown.</source>
        <translation>Temperatura wina. Tabela pK zaczyna się od 20 °C: zimniejsze wino liczy się jak w 20 °C, a potrzebuje nieco więcej wolnego SO₂, niż widać.</translation>
    </message>
    <message>
        <source>Scale of the must weight</source>
        <translation>Skala ekstraktu moszczu</translation>
    </message>
    <message>
        <source>The must&apos;s temperature when the hydrometer was read, 10 to 35 °C. A hydrometer reads true at 20 °C; the reading above is corrected to it.</source>
        <translation>Temperatura moszczu w chwili odczytu areometru, od 10 do 35 °C. Areometr wskazuje dokładnie w 20 °C; odczyt powyżej zostaje do niej przeliczony.</translation>
    </message>
    <message>
        <source>Orvelo - cellar book</source>
        <translation>Orvelo - dziennik piwniczny</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Cellar book</source>
        <translation>Dziennik piwniczny</translation>
    </message>
    <message>
        <source>red wine</source>
        <translation>wino czerwone</translation>
    </message>
    <message>
        <source>white wine</source>
        <translation>wino białe</translation>
    </message>
    <message>
        <source>rosé wine</source>
        <translation>wino różowe</translation>
    </message>
    <message>
        <source>fruit wine</source>
        <translation>wino owocowe</translation>
    </message>
    <message>
        <source>%1 l</source>
        <translation>%1 l</translation>
    </message>
    <message>
        <source>no reading yet</source>
        <translation>jeszcze bez pomiaru</translation>
    </message>
    <message>
        <source>A batch needs a name</source>
        <translation>Nastaw musi mieć nazwę</translation>
    </message>
    <message>
        <source>A batch&apos;s volume is more than 0 l</source>
        <translation>Objętość nastawu musi być większa niż 0 l</translation>
    </message>
    <message>
        <source>New batch</source>
        <translation>Nowy nastaw</translation>
    </message>
    <message>
        <source>Rename the batch</source>
        <translation>Nowa nazwa nastawu</translation>
    </message>
    <message>
        <source>Volume, l</source>
        <translation>Objętość, l</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Batches</source>
        <translation>Nastawy</translation>
    </message>
    <message>
        <source>No batches yet. A new one starts with New.</source>
        <translation>Nie ma jeszcze nastawów. Nowy zaczyna się przyciskiem Nowy.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>mead</source>
        <translation>miód pitny</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dzień %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęty</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>pomiar</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>dodatek</translation>
    </message>
    <message>
        <source>racking</source>
        <translation>zlanie</translation>
    </message>
    <message>
        <source>note</source>
        <translation>notatka</translation>
    </message>
    <message>
        <source>A gravity is from %1 to %2 SG</source>
        <translation>Gęstość musi wynosić od %1 do %2 SG</translation>
    </message>
    <message>
        <source>A wine&apos;s pH is from 2 to 5</source>
        <translation>pH wina musi wynosić od 2 do 5</translation>
    </message>
    <message>
        <source>Free SO₂ is from 0 to 400 mg/l</source>
        <translation>Wolne SO₂ musi wynosić od 0 do 400 mg/l</translation>
    </message>
    <message>
        <source>A reading needs a gravity, a pH or a free SO₂</source>
        <translation>Pomiar wymaga gęstości, pH lub wolnego SO₂</translation>
    </message>
    <message>
        <source>A note needs its text</source>
        <translation>Notatka wymaga treści</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Nie ma jeszcze wpisów.</translation>
    </message>
    <message>
        <source>Gravity, SG</source>
        <translation>Gęstość, SG</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Free SO₂, mg/l</source>
        <translation>Wolne SO₂, mg/l</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add the reading</source>
        <translation>Dodaj pomiar</translation>
    </message>
    <message>
        <source>Add the note</source>
        <translation>Dodaj notatkę</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open the batch&apos;s entries</source>
        <translation>Otwórz wpisy nastawu</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Show the batch&apos;s curves</source>
        <translation>Pokaż wykresy nastawu</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>%1 on day %2</source>
        <translation>%1 w dniu %2</translation>
    </message>
    <message>
        <source>additions: %1</source>
        <translation>dodatki: %1</translation>
    </message>
    <message>
        <source>Gravity and free SO₂ over the days</source>
        <translation>Gęstość i wolne SO₂ w kolejnych dniach</translation>
    </message>
    <message>
        <source>No readings to draw yet.</source>
        <translation>Nie ma jeszcze pomiarów do wykresu.</translation>
    </message>
    <message>
        <source>Gravity: %1</source>
        <translation>Gęstość: %1</translation>
    </message>
    <message>
        <source>%1 mg/l</source>
        <translation>%1 mg/l</translation>
    </message>
    <message>
        <source>free SO₂: %1</source>
        <translation>wolne SO₂: %1</translation>
    </message>
    <message>
        <source>Delete the batch %1 and every entry of it?</source>
        <translation>Usunąć nastaw %1 ze wszystkimi jego wpisami?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export to a CSV file</source>
        <translation>Eksportuj do pliku CSV</translation>
    </message>
    <message>
        <source>batch</source>
        <translation>nastaw</translation>
    </message>
    <message>
        <source>The file %1 cannot be written; nothing was exported</source>
        <translation>Nie można zapisać pliku %1; nic nie wyeksportowano</translation>
    </message>
    <message>
        <source>Export the batch %1 or the whole book?</source>
        <translation>Wyeksportować nastaw %1 czy cały dziennik?</translation>
    </message>
    <message>
        <source>This batch</source>
        <translation>Ten nastaw</translation>
    </message>
    <message>
        <source>The whole book</source>
        <translation>Cały dziennik</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Deleted “%1”.</source>
        <translation>Usunięto „%1”.</translation>
    </message>
    <message>
        <source>Undo the deletion of %1</source>
        <translation>Cofnij usunięcie nastawu %1</translation>
    </message>
    <message>
        <source>cellar-book</source>
        <translation>dziennik</translation>
    </message>
    <message>
        <source>A reading&apos;s temperature is from %1 to %2 °C</source>
        <translation>Temperatura pomiaru musi wynosić od %1 do %2 °C</translation>
    </message>
    <message>
        <source>An addition&apos;s amount is more than 0</source>
        <translation>Ilość dodatku musi być większa od 0</translation>
    </message>
    <message>
        <source>The volume after a racking is more than 0 l</source>
        <translation>Objętość po zlaniu musi być większa od 0 l</translation>
    </message>
    <message>
        <source>Temp., °C</source>
        <translation>Temp., °C</translation>
    </message>
    <message>
        <source>Amount, %1</source>
        <translation>Ilość, %1</translation>
    </message>
    <message>
        <source>Volume after, l</source>
        <translation>Objętość po zlaniu, l</translation>
    </message>
    <message>
        <source>Temperature read at, °C</source>
        <translation>Temperatura pomiaru, °C</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Popraw</translation>
    </message>
    <message>
        <source>Correct the chosen entry</source>
        <translation>Popraw wybrany wpis</translation>
    </message>
    <message>
        <source>Save the corrected entry</source>
        <translation>Zapisz poprawiony wpis</translation>
    </message>
    <message>
        <source>Cancel the correction</source>
        <translation>Anuluj poprawkę</translation>
    </message>
    <message>
        <source>The must weight %1 %2 is outside 0.980 to 1.150 in gravity</source>
        <translation>Ekstrakt %1 %2 odpowiada gęstości spoza zakresu od 0,980 do 1,150</translation>
    </message>
    <message>
        <source>Recorded in the book for %1 at %2.</source>
        <translation>Zapisano w dzienniku: nastaw %1, %2.</translation>
    </message>
    <message>
        <source>no batch</source>
        <translation>bez nastawu</translation>
    </message>
    <message>
        <source>Batch in the book</source>
        <translation>Nastaw w dzienniku</translation>
    </message>
    <message>
        <source>A batch of the cellar book: its figures fill the entries, and its result can be recorded for it.</source>
        <translation>Nastaw z dziennika piwnicznego: jego pomiary wypełniają pola, a wynik można dla niego zapisać.</translation>
    </message>
    <message>
        <source>Record in the book</source>
        <translation>Zapisz w dzienniku</translation>
    </message>
    <message>
        <source>alcohol %1</source>
        <translation>alkohol %1</translation>
    </message>
    <message>
        <source>Volume of must A</source>
        <translation>Objętość moszczu A</translation>
    </message>
</context>
<context>
    <name>book</name>
    <message>
        <source>%1 is not an export of an Orvelo book: %2</source>
        <translation>%1 nie jest eksportem dziennika Orvelo: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; nie jest liczbą</translation>
    </message>
    <message>
        <source>a batch or an entry without its uid</source>
        <translation>nastaw lub wpis bez identyfikatora uid</translation>
    </message>
    <message>
        <source>an entry without its kind or its time</source>
        <translation>wpis bez rodzaju lub czasu</translation>
    </message>
    <message>
        <source>an unknown scale</source>
        <translation>nieznana skala</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Nastaw</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęty</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Wpis</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Must weight</source>
        <translation>Cukrowość moszczu</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>TA (g/l)</source>
        <translation>Kwasowość (g/l)</translation>
    </message>
    <message>
        <source>Free SO2 (mg/l)</source>
        <translation>Wolne SO₂ (mg/l)</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>For SO2 (mg/l)</source>
        <translation>Docelowy SO₂ (mg/l)</translation>
    </message>
    <message>
        <source>Volume (l)</source>
        <translation>Objętość (l)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>to nie jest JSON</translation>
    </message>
    <message>
        <source>it does not say it is one</source>
        <translation>nie jest oznaczony jako eksport dziennika</translation>
    </message>
    <message>
        <source>it was written by a later Orvelo</source>
        <translation>zapisał go nowszy Orvelo</translation>
    </message>
    <message>
        <source>a batch without its name, kind or start</source>
        <translation>nastaw bez nazwy, rodzaju lub daty rozpoczęcia</translation>
    </message>
    <message>
        <source>The book %1 is in use by another program; nothing was written</source>
        <translation>Dziennika %1 używa inny program; nic nie zapisano</translation>
    </message>
    <message>
        <source>The book %1 cannot be written; nothing was written</source>
        <translation>Do dziennika %1 nie można zapisywać; nic nie zapisano</translation>
    </message>
    <message>
        <source>The book %1 is damaged; it was left as it is</source>
        <translation>Dziennik %1 jest uszkodzony; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>The disk is full; nothing was written to the book %1</source>
        <translation>Dysk jest pełny; nic nie zapisano w dzienniku %1</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened</source>
        <translation>Nie można otworzyć dziennika %1</translation>
    </message>
    <message>
        <source>The file %1 is not an Orvelo book; it was left as it is</source>
        <translation>Plik %1 nie jest dziennikiem Orvelo; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>The book %1 could not be used: %2</source>
        <translation>Nie można użyć dziennika %1: %2</translation>
    </message>
    <message>
        <source>There is no book %1 yet</source>
        <translation>Dziennika %1 jeszcze nie ma</translation>
    </message>
    <message>
        <source>The SQLite driver of Qt is missing; the book cannot be opened</source>
        <translation>Brak sterownika SQLite dla Qt; nie można otworzyć dziennika</translation>
    </message>
    <message>
        <source>The book %1 was written by a later Orvelo; this one leaves it as it is</source>
        <translation>Dziennik %1 zapisał nowszy Orvelo; ta wersja pozostawia go bez zmian</translation>
    </message>
    <message>
        <source>The book %1 is from an earlier Orvelo and must be brought up to date, which needs it writable</source>
        <translation>Dziennik %1 pochodzi z wcześniejszego Orvelo i trzeba go zaktualizować, a do tego musi być zapisywalny</translation>
    </message>
    <message>
        <source>The book %1 refused the change: %2</source>
        <translation>Dziennik %1 nie przyjął zmiany: %2</translation>
    </message>
    <message>
        <source>There is no batch &apos;%1&apos; in the book %2</source>
        <translation>W dzienniku %2 nie ma nastawu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>It was moved to %1 and a new book begun</source>
        <translation>Przeniesiono go do %1 i założono nowy dziennik</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwone</translation>
    </message>
    <message>
        <source>white</source>
        <translation>białe</translation>
    </message>
    <message>
        <source>rosé</source>
        <translation>różowe</translation>
    </message>
    <message>
        <source>fruit</source>
        <translation>owocowe</translation>
    </message>
    <message>
        <source>mead</source>
        <translation>miód pitny</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>pomiar</translation>
    </message>
    <message>
        <source>addition</source>
        <translation>dodatek</translation>
    </message>
    <message>
        <source>racking</source>
        <translation>zlanie</translation>
    </message>
    <message>
        <source>note</source>
        <translation>notatka</translation>
    </message>
    <message>
        <source>at %1 °C</source>
        <translation>przy %1 °C</translation>
    </message>
    <message>
        <source>TA %1 g/l</source>
        <translation>kwasowość %1 g/l</translation>
    </message>
    <message>
        <source>free SO2 %1 mg/l</source>
        <translation>wolne SO₂ %1 mg/l</translation>
    </message>
    <message>
        <source>for %1 mg/l of free SO2</source>
        <translation>na %1 mg/l wolnego SO₂</translation>
    </message>
    <message>
        <source>%1 l after it</source>
        <translation>%1 l po zlaniu</translation>
    </message>
    <message>
        <source>The book has no batches yet.</source>
        <translation>W dzienniku nie ma jeszcze żadnego nastawu.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otwarty</translation>
    </message>
    <message>
        <source>Batch %1: %2</source>
        <translation>Nastaw %1: %2</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dzień %1</translation>
    </message>
    <message>
        <source>Volume now</source>
        <translation>Objętość teraz</translation>
    </message>
    <message>
        <source>Alcohol so far</source>
        <translation>Alkohol do tej pory</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Free SO2 added since the last reading</source>
        <translation>Wolne SO₂ dodane od ostatniego pomiaru</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Nie ma jeszcze wpisów.</translation>
    </message>
    <message>
        <source>Batch %1 begun: %2</source>
        <translation>Założono nastaw %1: %2</translation>
    </message>
    <message>
        <source>Written to %1:</source>
        <translation>Zapisano w nastawie %1:</translation>
    </message>
    <message>
        <source>Batch %1 closed: %2</source>
        <translation>Zamknięto nastaw %1: %2</translation>
    </message>
    <message>
        <source>New batches imported: %1, new entries: %2</source>
        <translation>Zaimportowano nowych nastawów: %1, nowych wpisów: %2</translation>
    </message>
    <message>
        <source>There is no entry %1 in the book %2</source>
        <translation>W dzienniku %2 nie ma wpisu %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tablet(s)</source>
        <translation>
            <numerusform>%n tabletka</numerusform>
            <numerusform>%n tabletki</numerusform>
            <numerusform>%n tabletek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 tablets</source>
        <translation>%1 tabl.</translation>
    </message>
</context>
<context>
    <name>orvelocalc</name>
    <message>
        <source>How the numbers are made:</source>
        <translation>Jak powstają te liczby:</translation>
    </message>
    <message>
        <source>Read at %1 °C on a hydrometer calibrated at %2 °C: %3</source>
        <translation>Odczyt w %1 °C areometrem kalibrowanym w %2 °C: %3</translation>
    </message>
    <message>
        <source>Specific gravity (%1/%1 °C)</source>
        <translation>Ciężar właściwy (%1/%1 °C)</translation>
    </message>
    <message>
        <source>Molecular SO₂ wanted: %1 %2 at pH %3 (pKa %4)</source>
        <translation>Pożądane SO₂ cząsteczkowe: %1 %2 przy pH %3 (pKa %4)</translation>
    </message>
    <message>
        <source>Free SO₂ needed: %1 × (1 + 10^(%2 − %3)) = %4 %5</source>
        <translation>Potrzebne wolne SO₂: %1 × (1 + 10^(%2 − %3)) = %4 %5</translation>
    </message>
    <message>
        <source>Free SO₂ already in the wine: %1 %2</source>
        <translation>Wolne SO₂ już obecne w winie: %1 %2</translation>
    </message>
    <message>
        <source>No addition needed: the wine already holds the free SO₂ needed. The table is for the entry&apos;s lowest target, %1 %2.</source>
        <translation>Dodatek niepotrzebny: wino zawiera już potrzebne wolne SO₂. Tabela podaje dawki dla najmniejszego celu, %1 %2.</translation>
    </message>
    <message>
        <source>Addition: %1 − %2 = %3 %4, rounded up to %5 %4; more than the entry takes, so capped at %6 %4.</source>
        <translation>Dodatek: %1 − %2 = %3 %4, zaokrąglony w górę do %5 %4; więcej, niż przyjmuje pole, więc ograniczony do %6 %4.</translation>
    </message>
    <message>
        <source>Addition: %1 − %2 = %3 %4, rounded up to %5 %4.</source>
        <translation>Dodatek: %1 − %2 = %3 %4, zaokrąglony w górę do %5 %4.</translation>
    </message>
    <message>
        <source>gravity lost</source>
        <translation>spadek ciężaru</translation>
    </message>
    <message>
        <source>(OG − FG) × 1000 = (%1 − %2) × 1000</source>
        <translation>(OG − FG) × 1000 = (%1 − %2) × 1000</translation>
    </message>
    <message>
        <source>alcohol by the excise table</source>
        <translation>alkohol według tabeli akcyzowej</translation>
    </message>
    <message>
        <source>gravity lost × the table&apos;s factor = %1 × %2</source>
        <translation>spadek ciężaru × współczynnik z tabeli = %1 × %2</translation>
    </message>
    <message>
        <source>alcohol by the common formula</source>
        <translation>alkohol według popularnego wzoru</translation>
    </message>
    <message>
        <source>(OG − FG) × the common factor 131.25 = (%1 − %2) × 131.25</source>
        <translation>(OG − FG) × popularny współczynnik 131.25 = (%1 − %2) × 131.25</translation>
    </message>
    <message>
        <source>Why the two differ: the common formula takes one factor, 131.25, for every wine. The excise table&apos;s factor grows with the gravity lost, from 0.125 to 0.135 per °Oe, because in a weak fermentation the yeast spends more of the sugar on growing and less on alcohol. Below about 7.5 % the common formula gives a little more, above it less: about 0.4 % less for a wine of 13 %.</source>
        <translation>Skąd różnica: popularny wzór przyjmuje jeden współczynnik, 131.25, dla każdego wina. Współczynnik z tabeli akcyzowej rośnie wraz ze spadkiem ciężaru, od 0.125 do 0.135 na °Oe, bo przy słabej fermentacji drożdże zużywają więcej cukru na wzrost, a mniej na alkohol. Poniżej około 7.5 % popularny wzór daje trochę więcej, powyżej mniej: dla wina 13 % o około 0.4 % mniej.</translation>
    </message>
    <message>
        <source>the gravity lost, %1 °Oe, is past the excise table&apos;s last row (100.7 °Oe, 13.6 %); its last factor, 0.135, is used</source>
        <translation>spadek ciężaru, %1 °Oe, wykracza poza ostatni wiersz tabeli akcyzowej (100.7 °Oe, 13.6 %); użyto jej ostatniego współczynnika, 0.135</translation>
    </message>
    <message>
        <source>Alcohol from two readings</source>
        <translation>Alkohol z dwóch odczytów</translation>
    </message>
    <message>
        <source>the table of factors by gravity lost of HM Revenue &amp; Customs (Excise Notice 226)</source>
        <translation>tabela współczynników według spadku ciężaru brytyjskiego urzędu HM Revenue &amp; Customs (Excise Notice 226)</translation>
    </message>
    <message>
        <source>Original gravity (OG)</source>
        <translation>Ciężar początkowy (OG)</translation>
    </message>
    <message>
        <source>Final gravity (FG)</source>
        <translation>Ciężar końcowy (FG)</translation>
    </message>
    <message>
        <source>Degrees of gravity lost</source>
        <translation>Utracone stopnie gęstości</translation>
    </message>
    <message>
        <source>Factor from the excise table</source>
        <translation>Współczynnik z tabeli akcyzowej</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>original gravity (OG)</source>
        <translation>ciężar początkowy (OG)</translation>
    </message>
    <message>
        <source>final gravity (FG)</source>
        <translation>ciężar końcowy (FG)</translation>
    </message>
    <message>
        <source>the converter&apos;s specific gravity for %1</source>
        <translation>ciężar właściwy z przelicznika dla %1</translation>
    </message>
    <message>
        <source>Refractometer during fermentation</source>
        <translation>Refraktometr w czasie fermentacji</translation>
    </message>
    <message>
        <source>S. Terrill&apos;s cubic fit (2011) for the gravity; the table of factors of HM Revenue &amp; Customs (Excise Notice 226) for the alcohol</source>
        <translation>wzór S. Terrilla (wielomian trzeciego stopnia, 2011) dla ciężaru; tabela współczynników urzędu HM Revenue &amp; Customs (Excise Notice 226) dla alkoholu</translation>
    </message>
    <message>
        <source>Reading before fermentation</source>
        <translation>Odczyt przed fermentacją</translation>
    </message>
    <message>
        <source>Reading now</source>
        <translation>Odczyt teraz</translation>
    </message>
    <message>
        <source>Specific gravity now</source>
        <translation>Gęstość teraz</translation>
    </message>
    <message>
        <source>Fermented so far (apparent attenuation)</source>
        <translation>Dotychczasowe odfermentowanie (pozorne)</translation>
    </message>
    <message>
        <source>reading before fermentation, for sucrose</source>
        <translation>odczyt przed fermentacją, w przeliczeniu na sacharozę</translation>
    </message>
    <message>
        <source>reading now, for sucrose</source>
        <translation>odczyt teraz, w przeliczeniu na sacharozę</translation>
    </message>
    <message>
        <source>the converter&apos;s specific gravity for %1 °Bx</source>
        <translation>ciężar właściwy z przelicznika dla %1 °Bx</translation>
    </message>
    <message>
        <source>specific gravity now</source>
        <translation>ciężar właściwy teraz</translation>
    </message>
    <message>
        <source>Terrill&apos;s fit, 1 − 0.0044993 × %1 + 0.011774 × %2 + 0.00027581 × %1² − 0.0012717 × %2² − 0.00000728 × %1³ + 0.000063293 × %2³</source>
        <translation>wzór Terrilla, 1 − 0.0044993 × %1 + 0.011774 × %2 + 0.00027581 × %1² − 0.0012717 × %2² − 0.00000728 × %1³ + 0.000063293 × %2³</translation>
    </message>
    <message>
        <source>fermented so far (apparent attenuation)</source>
        <translation>dotychczasowe odfermentowanie (pozorne)</translation>
    </message>
    <message>
        <source>(OG − SG) / (OG − 1) × 100 = (%1 − %2) / (%1 − 1) × 100</source>
        <translation>(OG − SG) / (OG − 1) × 100 = (%1 − %2) / (%1 − 1) × 100</translation>
    </message>
    <message>
        <source>the must is %1 % fermented (apparent attenuation); Terrill fitted his formula on beers fermented at least 61 %, so the gravity may be off</source>
        <translation>moszcz jest odfermentowany w %1 % (pozornie); Terrill dopasował swój wzór do piw odfermentowanych co najmniej w 61 %, więc ciężar może być niedokładny</translation>
    </message>
    <message>
        <source>the reading before fermentation, %1 °Bx for sucrose, is above the 25 °Bx of the strongest beer worts Terrill&apos;s formula was fitted on, so the gravity may be off</source>
        <translation>odczyt przed fermentacją, %1 °Bx w przeliczeniu na sacharozę, przekracza 25 °Bx najmocniejszych brzeczek piwnych, do których dopasowano wzór Terrilla, więc ciężar może być niedokładny</translation>
    </message>
    <message>
        <source>Sugar to add</source>
        <translation>Cukier do dodania</translation>
    </message>
    <message>
        <source>the must&apos;s sugar weighed before and after: °Brix is grams of sugar in 100 g of must, and a litre of must weighs its specific gravity times 0.998207 kg, a litre of water at 20 °C</source>
        <translation>bilans cukru w moszczu przed i po dosłodzeniu: °Brix to gramy cukru w 100 g moszczu, a litr moszczu waży tyle, ile jego ciężar właściwy razy 0.998207 kg, czyli waga litra wody w 20 °C</translation>
    </message>
    <message>
        <source>Must</source>
        <translation>Moszcz</translation>
    </message>
    <message>
        <source>Must weight now</source>
        <translation>Ekstrakt teraz</translation>
    </message>
    <message>
        <source>Potential alcohol now</source>
        <translation>Potencjalny alkohol teraz</translation>
    </message>
    <message>
        <source>Sugar (sucrose) to add</source>
        <translation>Cukier (sacharoza) do dodania</translation>
    </message>
    <message>
        <source>Volume after the sugar dissolves</source>
        <translation>Objętość po rozpuszczeniu cukru</translation>
    </message>
    <message>
        <source>Must weight reached</source>
        <translation>Osiągnięta cukrowość moszczu</translation>
    </message>
    <message>
        <source>Potential alcohol reached</source>
        <translation>Osiągnięty potencjalny alkohol</translation>
    </message>
    <message>
        <source>a litre of must now weighs</source>
        <translation>litr moszczu waży teraz</translation>
    </message>
    <message>
        <source>SG × a litre of water at 20 °C = %1 × %2 kg</source>
        <translation>SG × waga litra wody w 20 °C = %1 × %2 kg</translation>
    </message>
    <message>
        <source>the must weighs</source>
        <translation>moszcz waży</translation>
    </message>
    <message>
        <source>litres × weight of a litre = %1 × %2 kg</source>
        <translation>litry × waga litra = %1 × %2 kg</translation>
    </message>
    <message>
        <source>sugar to add</source>
        <translation>cukier do dodania</translation>
    </message>
    <message>
        <source>the must&apos;s mass × (°Bx wanted − °Bx now) / (100 − °Bx wanted) = %1 kg × (%2 − %3) / (100 − %2)</source>
        <translation>masa moszczu × (°Bx docelowe − °Bx teraz) / (100 − °Bx docelowe) = %1 kg × (%2 − %3) / (100 − %2)</translation>
    </message>
    <message>
        <source>a litre of the sweetened must weighs</source>
        <translation>litr dosłodzonego moszczu waży</translation>
    </message>
    <message>
        <source>volume after the sugar dissolves</source>
        <translation>objętość po rozpuszczeniu cukru</translation>
    </message>
    <message>
        <source>(the must&apos;s mass + sugar) / weight of a litre = (%1 + %2) / %3</source>
        <translation>(masa moszczu + cukier) / waga litra = (%1 + %2) / %3</translation>
    </message>
    <message>
        <source>volume a kilogram of sugar adds</source>
        <translation>objętość, o którą kilogram cukru powiększa moszcz</translation>
    </message>
    <message>
        <source>(litres after − litres before) / sugar = (%1 − %2) / %3</source>
        <translation>(litry po − litry przed) / cukier = (%1 − %2) / %3</translation>
    </message>
    <message>
        <source>sugar by the rule of thumb</source>
        <translation>cukier według prostej zasady</translation>
    </message>
    <message>
        <source>17 g a litre for each 1 % of alcohol × litres × (alcohol wanted − alcohol now) = 17 g × %1 × (%2 − %3)</source>
        <translation>17 g na litr na każdy 1 % alkoholu × litry × (alkohol docelowy − alkohol teraz) = 17 g × %1 × (%2 − %3)</translation>
    </message>
    <message>
        <source>Why the rule of thumb asks for less: it counts only the litres you start with. The sugar dissolves into more must than that (about 0.6 l for each kilogram), and that volume has to reach the must weight wanted too. Weighing the sugar against the whole must counts it.</source>
        <translation>Dlaczego prosta zasada daje mniej: liczy tylko litry, od których zaczynasz. Cukier rozpuszcza się w większej ilości moszczu (około 0.6 l na każdy kilogram), a ta objętość też musi osiągnąć docelową cukrowość. Bilans cukru w całym moszczu to uwzględnia.</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Metoda: %1</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>pK %1: the usual figure for wine, whatever its alcohol and temperature (with --alcohol it comes from the OIV table)</source>
        <translation>pK %1: zwykła wartość dla wina, bez względu na jego alkohol i temperaturę (z --alcohol brana z tabeli OIV)</translation>
    </message>
    <message>
        <source>pK %1: from the OIV table (method OIV-MA-AS323-04C, Table 1) for %2 %vol of alcohol at %3 °C</source>
        <translation>pK %1: z tabeli OIV (metoda OIV-MA-AS323-04C, tabela 1) dla %2 % obj. alkoholu w %3 °C</translation>
    </message>
    <message>
        <source>pK of SO₂ at %1 %vol and %2 °C</source>
        <translation>pK SO₂ przy %1 % obj. i %2 °C</translation>
    </message>
    <message>
        <source>read from the OIV table between %1 and %2 %vol and between %3 and %4 °C</source>
        <translation>odczytane z tabeli OIV między %1 a %2 % obj. oraz między %3 a %4 °C</translation>
    </message>
    <message>
        <source>free SO₂ needed</source>
        <translation>potrzebne wolne SO₂</translation>
    </message>
    <message>
        <source>%1 mg/l molecular SO₂ × (1 + 10 to the power of (pH %2 − pK %3))</source>
        <translation>%1 mg/l SO₂ cząsteczkowego × (1 + 10 do potęgi (pH %2 − pK %3))</translation>
    </message>
    <message>
        <source>your solution, millilitres per 100 l</source>
        <translation>twój roztwór, mililitry na 100 l</translation>
    </message>
    <message>
        <source>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each millilitre (%3 % w/v)</source>
        <translation>%1 mg/l × 100 l ÷ %2 mg SO₂ w każdym mililitrze (%3 % w/v)</translation>
    </message>
    <message>
        <source>your solution, millilitres for %1 l</source>
        <translation>twój roztwór, mililitry na %1 l</translation>
    </message>
    <message>
        <source>%1 ml per 100 l × %2 l ÷ 100 l</source>
        <translation>%1 ml na 100 l × %2 l ÷ 100 l</translation>
    </message>
    <message>
        <source>Campden tablets, grams per 100 l</source>
        <translation>tabletki Campden, gramy na 100 l</translation>
    </message>
    <message>
        <source>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each gram of potassium metabisulphite</source>
        <translation>%1 mg/l × 100 l ÷ %2 mg SO₂ w każdym gramie pirosiarczynu potasu</translation>
    </message>
    <message>
        <source>%1 mg/l × 100 l ÷ %2 mg of SO₂ in each gram of sodium metabisulphite</source>
        <translation>%1 mg/l × 100 l ÷ %2 mg SO₂ w każdym gramie pirosiarczynu sodu</translation>
    </message>
    <message>
        <source>Campden tablets per 100 l</source>
        <translation>tabletki Campden na 100 l</translation>
    </message>
    <message>
        <source>%1 g ÷ %2 g a tablet</source>
        <translation>%1 g ÷ %2 g na tabletkę</translation>
    </message>
    <message>
        <source>Campden tablets, potassium added</source>
        <translation>tabletki Campden, dodany potas</translation>
    </message>
    <message>
        <source>Campden tablets, sodium added</source>
        <translation>tabletki Campden, dodany sód</translation>
    </message>
    <message>
        <source>%1 g × %2 mg of potassium in each gram ÷ 100 l</source>
        <translation>%1 g × %2 mg potasu w każdym gramie ÷ 100 l</translation>
    </message>
    <message>
        <source>%1 g × %2 mg of sodium in each gram ÷ 100 l</source>
        <translation>%1 g × %2 mg sodu w każdym gramie ÷ 100 l</translation>
    </message>
    <message>
        <source>Campden tablets for %1 l</source>
        <translation>tabletki Campden na %1 l</translation>
    </message>
    <message>
        <source>%1 per 100 l × %2 l ÷ 100 l</source>
        <translation>%1 na 100 l × %2 l ÷ 100 l</translation>
    </message>
    <message>
        <source>Campden tablets for %1 l, to the nearest half</source>
        <translation>tabletki Campden na %1 l, z dokładnością do połówki</translation>
    </message>
    <message>
        <source>%1 taken to the nearest half tablet</source>
        <translation>%1 zaokrąglone do najbliższej połówki tabletki</translation>
    </message>
    <message>
        <source>free SO₂ the tablets give in %1 l</source>
        <translation>wolne SO₂, które tabletki dają w %1 l</translation>
    </message>
    <message>
        <source>%1 × %2 g a tablet × %3 mg of SO₂ per gram ÷ %4 l</source>
        <translation>%1 × %2 g na tabletkę × %3 mg SO₂ na gram ÷ %4 l</translation>
    </message>
    <message>
        <source>potassium the tablets bring in %1 l</source>
        <translation>potas, który tabletki wnoszą do %1 l</translation>
    </message>
    <message>
        <source>sodium the tablets bring in %1 l</source>
        <translation>sód, który tabletki wnoszą do %1 l</translation>
    </message>
    <message>
        <source>%1 × %2 g a tablet × %3 mg of potassium per gram ÷ %4 l</source>
        <translation>%1 × %2 g na tabletkę × %3 mg potasu na gram ÷ %4 l</translation>
    </message>
    <message>
        <source>%1 × %2 g a tablet × %3 mg of sodium per gram ÷ %4 l</source>
        <translation>%1 × %2 g na tabletkę × %3 mg sodu na gram ÷ %4 l</translation>
    </message>
    <message>
        <source>Your own agent: a sulphite solution of %1 % SO₂ (w/v)</source>
        <translation>Twój środek: roztwór siarczynu o stężeniu %1 % SO₂ (w/v)</translation>
    </message>
    <message>
        <source>per 100 l: %1</source>
        <translation>na 100 l: %1</translation>
    </message>
    <message>
        <source>for %1 l: %2</source>
        <translation>na %1 l: %2</translation>
    </message>
    <message>
        <source>Your own agent: Campden tablets of %1 g, potassium metabisulphite (%2 % of it SO₂)</source>
        <translation>Twój środek: tabletki Campden po %1 g, pirosiarczyn potasu (%2 % to SO₂)</translation>
    </message>
    <message>
        <source>Your own agent: Campden tablets of %1 g, sodium metabisulphite (%2 % of it SO₂)</source>
        <translation>Twój środek: tabletki Campden po %1 g, pirosiarczyn sodu (%2 % to SO₂)</translation>
    </message>
    <message>
        <source>per 100 l: %1 (tablets: %2), bringing %3 of potassium</source>
        <translation>na 100 l: %1 (tabletek: %2), wnosi %3 potasu</translation>
    </message>
    <message>
        <source>per 100 l: %1 (tablets: %2), bringing %3 of sodium</source>
        <translation>na 100 l: %1 (tabletek: %2), wnosi %3 sodu</translation>
    </message>
    <message>
        <source>for %1 l: tablets to add %2 (exactly %3, taken to the nearest half); they give %4 of free SO₂ and bring %5 of potassium</source>
        <translation>na %1 l: tabletek do dodania %2 (dokładnie %3, zaokrąglone do połówki); dają %4 wolnego SO₂ i wnoszą %5 potasu</translation>
    </message>
    <message>
        <source>for %1 l: tablets to add %2 (exactly %3, taken to the nearest half); they give %4 of free SO₂ and bring %5 of sodium</source>
        <translation>na %1 l: tabletek do dodania %2 (dokładnie %3, zaokrąglone do połówki); dają %4 wolnego SO₂ i wnoszą %5 sodu</translation>
    </message>
    <message>
        <source>Titratable acidity in every unit</source>
        <translation>Kwasowość miareczkowa we wszystkich jednostkach</translation>
    </message>
    <message>
        <source>through equivalents: g/l × 1000 ÷ the acid&apos;s grams an equivalent (tartaric 75.04, sulphuric 49.04, malic 67.04, citric 64.04) is meq/l</source>
        <translation>przez równoważniki: g/l × 1000 ÷ gramy kwasu na równoważnik (winowy 75.04, siarkowy 49.04, jabłkowy 67.04, cytrynowy 64.04) to meq/l</translation>
    </message>
    <message>
        <source>Acid to add</source>
        <translation>Kwas do dodania</translation>
    </message>
    <message>
        <source>through equivalents: each g/l as tartaric acid takes the acid&apos;s grams an equivalent (tartaric 75.04, malic 67.04, citric 64.04, lactic 90.08) ÷ 75.04 g in each litre</source>
        <translation>przez równoważniki: każdy 1 g/l w przeliczeniu na kwas winowy to gramy kwasu na równoważnik (winowy 75.04, jabłkowy 67.04, cytrynowy 64.04, mlekowy 90.08) ÷ 75.04 g na każdy litr</translation>
    </message>
    <message>
        <source>Deacidification</source>
        <translation>Odkwaszanie</translation>
    </message>
    <message>
        <source>0.9 g of potassium bicarbonate in each litre for each 1 g/l the acidity drops</source>
        <translation>0.9 g wodorowęglanu potasu na litr na każdy 1 g/l spadku kwasowości</translation>
    </message>
    <message>
        <source>0.7 g of calcium carbonate in each litre for each 1 g/l the acidity drops</source>
        <translation>0.7 g węglanu wapnia na litr na każdy 1 g/l spadku kwasowości</translation>
    </message>
    <message>
        <source>Blending two wines or musts</source>
        <translation>Kupaż dwóch win lub moszczów</translation>
    </message>
    <message>
        <source>the Pearson square on the musts&apos; masses</source>
        <translation>kwadrat Pearsona na masach moszczów</translation>
    </message>
    <message>
        <source>the Pearson square on the wines&apos; volumes</source>
        <translation>kwadrat Pearsona na objętościach win</translation>
    </message>
    <message>
        <source>Fortifying with spirit</source>
        <translation>Wzmacnianie spirytusem</translation>
    </message>
    <message>
        <source>the Pearson square on the volumes of wine and spirit</source>
        <translation>kwadrat Pearsona na objętościach wina i spirytusu</translation>
    </message>
    <message>
        <source>Water to add</source>
        <translation>Woda do dodania</translation>
    </message>
    <message>
        <source>the must&apos;s sugar weighed before and after: it stays the same while the water adds to the mass</source>
        <translation>cukier moszczu zważony przed i po: zostaje ten sam, a woda dokłada się do masy</translation>
    </message>
    <message>
        <source>Yeast nutrient</source>
        <translation>Pożywka dla drożdży</translation>
    </message>
    <message>
        <source>diammonium phosphate is 21.2 % nitrogen: 212 mg of YAN in each gram</source>
        <translation>fosforan diamonu zawiera 21.2 % azotu: 212 mg YAN w każdym gramie</translation>
    </message>
    <message>
        <source>acidity as tartaric acid</source>
        <translation>kwasowość jako kwas winowy</translation>
    </message>
    <message>
        <source>acidity as sulphuric acid</source>
        <translation>kwasowość jako kwas siarkowy</translation>
    </message>
    <message>
        <source>acidity as malic acid</source>
        <translation>kwasowość jako kwas jabłkowy</translation>
    </message>
    <message>
        <source>acidity as citric acid</source>
        <translation>kwasowość jako kwas cytrynowy</translation>
    </message>
    <message>
        <source>acidity in milliequivalents</source>
        <translation>kwasowość w milirównoważnikach</translation>
    </message>
    <message>
        <source>acidity to add, as tartaric acid</source>
        <translation>przyrost kwasowości, jako kwas winowy</translation>
    </message>
    <message>
        <source>tartaric acid for %1 l</source>
        <translation>kwas winowy na %1 l</translation>
    </message>
    <message>
        <source>malic acid for %1 l</source>
        <translation>kwas jabłkowy na %1 l</translation>
    </message>
    <message>
        <source>citric acid for %1 l</source>
        <translation>kwas cytrynowy na %1 l</translation>
    </message>
    <message>
        <source>lactic acid for %1 l</source>
        <translation>kwas mlekowy na %1 l</translation>
    </message>
    <message>
        <source>acidity to take away, as tartaric acid</source>
        <translation>spadek kwasowości, jako kwas winowy</translation>
    </message>
    <message>
        <source>potassium bicarbonate for %1 l</source>
        <translation>wodorowęglan potasu na %1 l</translation>
    </message>
    <message>
        <source>calcium carbonate for %1 l</source>
        <translation>węglan wapnia na %1 l</translation>
    </message>
    <message>
        <source>potassium bicarbonate for %1 l by the reaction, neutralising only</source>
        <translation>wodorowęglan potasu na %1 l z reakcji, samo zobojętnienie</translation>
    </message>
    <message>
        <source>potassium bicarbonate for %1 l by the reaction, all the bitartrate precipitating</source>
        <translation>wodorowęglan potasu na %1 l z reakcji, gdy cały winian wodorowy potasu się wytrąci</translation>
    </message>
    <message>
        <source>calcium carbonate for %1 l by the reaction</source>
        <translation>węglan wapnia na %1 l z reakcji</translation>
    </message>
    <message>
        <source>must A weighs</source>
        <translation>moszcz A waży</translation>
    </message>
    <message>
        <source>must B to add, by mass</source>
        <translation>moszcz B do dodania, masą</translation>
    </message>
    <message>
        <source>B to add</source>
        <translation>B do dodania</translation>
    </message>
    <message>
        <source>volume of the blend</source>
        <translation>objętość kupażu</translation>
    </message>
    <message>
        <source>B to add if °Brix mixed by volume (wrong)</source>
        <translation>B do dodania, gdyby °Brix mieszać objętościowo (błędnie)</translation>
    </message>
    <message>
        <source>spirit to add</source>
        <translation>spirytus do dodania</translation>
    </message>
    <message>
        <source>volume of the fortified wine</source>
        <translation>objętość wzmocnionego wina</translation>
    </message>
    <message>
        <source>water to add, by mass</source>
        <translation>woda do dodania, masą</translation>
    </message>
    <message>
        <source>water to add</source>
        <translation>woda do dodania</translation>
    </message>
    <message>
        <source>volume after the water</source>
        <translation>objętość po dodaniu wody</translation>
    </message>
    <message>
        <source>water by the shortcut Brix × V1 / V2 (wrong)</source>
        <translation>woda ze skrótu Brix × V1 / V2 (błędnie)</translation>
    </message>
    <message>
        <source>nitrogen (YAN) to add</source>
        <translation>azot (YAN) do dodania</translation>
    </message>
    <message>
        <source>diammonium phosphate (DAP) for %1 l</source>
        <translation>fosforan diamonu (DAP) na %1 l</translation>
    </message>
    <message>
        <source>diammonium phosphate in each litre</source>
        <translation>fosforan diamonu na litr</translation>
    </message>
    <message>
        <source>%1 g/l × 1000 ÷ %2 g an equivalent</source>
        <translation>%1 g/l × 1000 ÷ %2 g na równoważnik</translation>
    </message>
    <message>
        <source>%1 meq/l × %2 g an equivalent ÷ 1000</source>
        <translation>%1 meq/l × %2 g na równoważnik ÷ 1000</translation>
    </message>
    <message>
        <source>%1 g/l − %2 g/l</source>
        <translation>%1 g/l − %2 g/l</translation>
    </message>
    <message>
        <source>%1 l × %2 g/l × %3 g an equivalent of the acid ÷ %4 g an equivalent of tartaric acid</source>
        <translation>%1 l × %2 g/l × %3 g na równoważnik kwasu ÷ %4 g na równoważnik kwasu winowego</translation>
    </message>
    <message>
        <source>%1 l × %2 g/l × %3 g for each g/l</source>
        <translation>%1 l × %2 g/l × %3 g na każdy g/l</translation>
    </message>
    <message>
        <source>molar mass %1 g ÷ (protons taken %2 × %3 g an equivalent of tartaric acid)</source>
        <translation>masa molowa %1 g ÷ (przyjęte protony %2 × %3 g na równoważnik kwasu winowego)</translation>
    </message>
    <message>
        <source>%1 l × SG %2 × %3 kg a litre of water at 20 °C</source>
        <translation>%1 l × ciężar właściwy %2 × %3 kg litra wody w 20 °C</translation>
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
        <translation>%1 kg ÷ (ciężar właściwy %2 × %3 kg litra wody)</translation>
    </message>
    <message>
        <source>%1 l + %2 l</source>
        <translation>%1 l + %2 l</translation>
    </message>
    <message>
        <source>(%1 kg + %2 kg) ÷ (SG %3 × %4 kg a litre of water)</source>
        <translation>(%1 kg + %2 kg) ÷ (ciężar właściwy %3 × %4 kg litra wody)</translation>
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
        <translation>%1 kg ÷ %2 kg na litr</translation>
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
        <translation>%1 l × %2 mg/l ÷ %3 mg azotu w każdym gramie</translation>
    </message>
    <message>
        <source>%1 g ÷ %2 l</source>
        <translation>%1 g ÷ %2 l</translation>
    </message>
    <message>
        <source>The rise, %1 g/l, is more than the EU allows: acid may raise a wine&apos;s acidity by at most %2 g/l as tartaric acid (1.5 g/l in must).</source>
        <translation>Przyrost, %1 g/l, to więcej, niż pozwala UE: kwas może podnieść kwasowość wina najwyżej o %2 g/l w przeliczeniu na kwas winowy (moszczu o 1.5 g/l).</translation>
    </message>
    <message>
        <source>The acidity wanted, %1 g/l, is above the %2 g/l as tartaric acid that the US TTB allows a finished wine to reach with added acid.</source>
        <translation>Żądana kwasowość, %1 g/l, przekracza %2 g/l w przeliczeniu na kwas winowy, do których amerykański TTB pozwala zakwasić gotowe wino.</translation>
    </message>
    <message>
        <source>The drop, %1 g/l, is more than the %2 g/l the literature advises for potassium bicarbonate; past it, use calcium carbonate or blending.</source>
        <translation>Spadek, %1 g/l, to więcej niż %2 g/l zalecane w literaturze dla wodorowęglanu potasu; przy większym użyj węglanu wapnia albo kupażu.</translation>
    </message>
    <message>
        <source>The drop, %1 g/l, is more than the %2 g/l the literature advises for calcium carbonate; the wine would taste of it.</source>
        <translation>Spadek, %1 g/l, to więcej niż %2 g/l zalecane w literaturze dla węglanu wapnia; wino nabrałoby jego smaku.</translation>
    </message>
    <message>
        <source>Why the figures differ: the amount shown takes the published %1 g for each g/l. The reaction alone gives %2 g, but the salts that precipitate with the tartaric acid, and how completely they do, change how far each gram lowers the acidity.</source>
        <translation>Skąd różnica: podana ilość przyjmuje opublikowane %1 g na każdy g/l. Sama reakcja daje %2 g, ale sole wytrącające się z kwasem winowym, i to, jak całkowicie się wytrącą, zmieniają, o ile każdy gram obniża kwasowość.</translation>
    </message>
    <message>
        <source>°Brix is grams of sugar in 100 g of must, so the musts are blended by mass, through the converter&apos;s specific gravity. Mixing the °Brix figures by volume, a common error, would ask for %1 l.</source>
        <translation>°Brix to gramy cukru w 100 g moszczu, więc moszcze miesza się masą, przez ciężar właściwy z przelicznika. Mieszanie wartości °Brix objętościowo, częsty błąd, dałoby %1 l.</translation>
    </message>
    <message>
        <source>The volumes are taken to add up, but alcohol and water shrink as they mix: 50 ml of each make %1 ml, and no mixture loses more than about %2 % of its volume. A fortified wine shrinks by less than that, and comes out a little stronger than the target.</source>
        <translation>Objętości są tu sumowane, ale alkohol z wodą kurczą się przy mieszaniu: po 50 ml każdego daje %1 ml, a żadna mieszanina nie traci więcej niż około %2 % objętości. Wzmocnione wino kurczy się mniej i wychodzi nieco mocniejsze od zamierzonego.</translation>
    </message>
    <message>
        <source>Why the shortcut Brix × V1 / V2 asks for %1 l instead of %2 l: it treats °Brix as sugar in each litre, but °Brix is sugar in 100 g, and a litre of must weighs more than a litre of water. The sugar&apos;s mass stays the same, so the water is worked out by mass.</source>
        <translation>Dlaczego skrót Brix × V1 / V2 daje %1 l zamiast %2 l: traktuje °Brix jak cukier w litrze, a °Brix to cukier w 100 g, a litr moszczu waży więcej niż litr wody. Masa cukru się nie zmienia, więc wodę liczy się masą.</translation>
    </message>
    <message>
        <source>That is %1 g/l of diammonium phosphate, more than the %2 g/l the EU allows in must and wine.</source>
        <translation>To %1 g/l fosforanu diamonu, więcej niż %2 g/l dopuszczalne w UE w moszczu i winie.</translation>
    </message>
    <message>
        <source>unknown salt &apos;%1&apos; in --campden (k for potassium, na for sodium metabisulphite)</source>
        <translation>nieznana sól &apos;%1&apos; w --campden (k dla pirosiarczynu potasu, na dla pirosiarczynu sodu)</translation>
    </message>
    <message>
        <source>--campden must be more than 0 g, the mass of one tablet</source>
        <translation>--campden musi być większe niż 0 g, masa jednej tabletki</translation>
    </message>
    <message>
        <source>--solution must be more than 0 % of SO2</source>
        <translation>--solution musi być większe niż 0 % SO2</translation>
    </message>
    <message>
        <source>--solution %1 % is more than 100 g of SO2 in 100 ml</source>
        <translation>--solution %1 % to więcej niż 100 g SO2 w 100 ml</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos; for --lang (en or pl)</source>
        <translation>nieznany język &apos;%1&apos; dla --lang (en lub pl)</translation>
    </message>
    <message>
        <source>--volume must be more than 0 litres</source>
        <translation>--volume musi być większe niż 0 litrów</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--alcohol %1 %vol is outside 0 to 15 %vol, the range of the OIV table of the pK of SO2</source>
        <translation>--alcohol %1 % obj. jest poza zakresem od 0 do 15 % obj., zakresem tabeli OIV dla pK SO2</translation>
    </message>
    <message>
        <source>%1 does not apply to so2</source>
        <translation>%1 nie dotyczy polecenia so2</translation>
    </message>
    <message>
        <source>--campden and --solution are two agents; give one of them</source>
        <translation>--campden i --solution to dwa różne środki; podaj jeden z nich</translation>
    </message>
    <message>
        <source>--temp applies to so2 only with --ph and --alcohol</source>
        <translation>--temp dotyczy polecenia so2 tylko razem z --ph i --alcohol</translation>
    </message>
    <message>
        <source>so2 takes either TARGET or --ph, not both</source>
        <translation>so2 przyjmuje TARGET albo --ph, nie oba naraz</translation>
    </message>
    <message>
        <source>pH %1 is outside 2.5 to 4.5, the range of wine and must</source>
        <translation>pH %1 jest poza zakresem od 2.5 do 4.5, zakresem wina i moszczu</translation>
    </message>
    <message>
        <source>--molecular and --current need --ph</source>
        <translation>--molecular i --current wymagają --ph</translation>
    </message>
    <message>
        <source>--alcohol needs --ph: the pK it gives only matters for the SO2 a pH asks for</source>
        <translation>--alcohol wymaga --ph: wyznaczone z niego pK liczy się tylko dla SO2 wynikającego z pH</translation>
    </message>
    <message>
        <source>so2 needs a TARGET in mg/l, or --ph</source>
        <translation>so2 wymaga TARGET w mg/l albo --ph</translation>
    </message>
    <message>
        <source>too many arguments for %1: &apos;%2&apos;</source>
        <translation>za dużo argumentów dla %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 does not apply to must</source>
        <translation>%1 nie dotyczy polecenia must</translation>
    </message>
    <message>
        <source>must needs a VALUE on the %1 scale</source>
        <translation>must wymaga wartości VALUE na skali %1</translation>
    </message>
    <message>
        <source>--calibrated needs --temp, the temperature of the reading</source>
        <translation>--calibrated wymaga --temp, temperatury odczytu</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is given twice (&apos;%2&apos;, then &apos;%3&apos;); give it once</source>
        <translation>opcja &apos;%1&apos; podana dwa razy (&apos;%2&apos;, potem &apos;%3&apos;); podaj ją raz</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is given twice; give it once</source>
        <translation>opcja &apos;%1&apos; podana dwa razy; podaj ją raz</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja &apos;%1&apos; nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>missing command (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient or book)</source>
        <translation>brak polecenia (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient lub book)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient or book)</source>
        <translation>nieznane polecenie &apos;%1&apos; (so2, must, abv, refractometer, sugar, acid, blend, fortify, dilute, nutrient lub book)</translation>
    </message>
    <message>
        <source>SO2 target &apos;%1&apos; is not a whole number of mg/l (digits only)</source>
        <translation>docelowe SO2 &apos;%1&apos; nie jest całkowitą liczbą mg/l (tylko cyfry)</translation>
    </message>
    <message>
        <source>must value &apos;%1&apos; has characters the entry does not take (digits, &apos;.&apos; and &apos;,&apos;)</source>
        <translation>wartość moszczu &apos;%1&apos; zawiera znaki, których pole nie przyjmuje (cyfry, &apos;.&apos; i &apos;,&apos;)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes two values, not &apos;=&apos;</source>
        <translation>opcja &apos;%1&apos; przyjmuje dwie wartości, bez &apos;=&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a SCALE and a VALUE</source>
        <translation>opcja &apos;%1&apos; wymaga skali SCALE i wartości VALUE</translation>
    </message>
    <message>
        <source>--factor %1 is outside 0.8 to 1.2 (1.00 for grape must, 1.04 for wort)</source>
        <translation>--factor %1 jest poza zakresem od 0.8 do 1.2 (1.00 dla moszczu gronowego, 1.04 dla brzeczki)</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not apply to %2</source>
        <translation>opcja &apos;%1&apos; nie dotyczy polecenia %2</translation>
    </message>
    <message>
        <source>sugar needs --volume LITRES, the must&apos;s volume</source>
        <translation>sugar wymaga --volume LITRES, objętości moszczu</translation>
    </message>
    <message>
        <source>sugar needs --from SCALE VALUE, the must weight now</source>
        <translation>sugar wymaga --from SCALE VALUE, obecnej cukrowości moszczu</translation>
    </message>
    <message>
        <source>sugar needs one target: --to SCALE VALUE or --to-alcohol %VOL</source>
        <translation>sugar wymaga jednego celu: --to SCALE VALUE albo --to-alcohol %VOL</translation>
    </message>
    <message>
        <source>%1 applies to %2 only</source>
        <translation>%1 dotyczy tylko polecenia %2</translation>
    </message>
    <message>
        <source>%1 takes a number, not &apos;%2&apos;</source>
        <translation>%1 przyjmuje liczbę, nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 must not be negative, not &apos;%2&apos;</source>
        <translation>%1 nie może być ujemne, a podano &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is too large: &apos;%2&apos;</source>
        <translation>%1 jest za duże: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pomoc: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>błąd wewnętrzny: %1</translation>
    </message>
    <message>
        <source>%1 %2 is outside 0.980 to 1.150, the gravities of must and wine</source>
        <translation>%1 %2 jest poza zakresem od 0.980 do 1.150, ciężarów moszczu i wina</translation>
    </message>
    <message>
        <source>%1 %2 is a gravity of %3, outside 0.980 to 1.150, the gravities of must and wine</source>
        <translation>%1 %2 to ciężar %3, poza zakresem od 0.980 do 1.150, ciężarów moszczu i wina</translation>
    </message>
    <message>
        <source>FG %1 is not below OG %2: a must loses gravity as it ferments</source>
        <translation>FG %1 nie jest niższe niż OG %2: moszcz traci ciężar w trakcie fermentacji</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to 35 °Bx, a refractometer&apos;s scale</source>
        <translation>%1 %2 jest poza zakresem od %3 do 35 °Bx, skalą refraktometru</translation>
    </message>
    <message>
        <source>CURRENT_BRIX %1 is above ORIGINAL_BRIX %2: a refractometer reads lower as the must ferments</source>
        <translation>CURRENT_BRIX %1 jest wyższe niż ORIGINAL_BRIX %2: w trakcie fermentacji refraktometr pokazuje coraz mniej</translation>
    </message>
    <message>
        <source>Terrill&apos;s formula gives no sensible gravity for %1 and %2 °Bx (%3, not below the %4 the must started at): it has fermented too little; use a hydrometer</source>
        <translation>wzór Terrilla nie daje sensownego ciężaru dla %1 i %2 °Bx (%3, nie mniej niż początkowe %4 moszczu): moszcz przefermentował za mało; użyj areometru</translation>
    </message>
    <message>
        <source>%1 %2 %3 is outside %4 to %5, the %2 scale&apos;s range</source>
        <translation>%1 %2 %3 jest poza zakresem od %4 do %5, zakresem skali %2</translation>
    </message>
    <message>
        <source>--to-alcohol %1 % is outside %2 to %3 %, the potential alcohol of musts from 40 to 150 °Oe</source>
        <translation>--to-alcohol %1 % jest poza zakresem od %2 do %3 %, potencjalnym alkoholem moszczów od 40 do 150 °Oe</translation>
    </message>
    <message>
        <source>the target, %1 °Bx, is below the must&apos;s weight now, %2 °Bx: sugar only raises it</source>
        <translation>cel, %1 °Bx, jest poniżej obecnej cukrowości moszczu, %2 °Bx: cukier może ją tylko podnieść</translation>
    </message>
    <message>
        <source>unknown scale &apos;%1&apos; (brix, cnm, oe, kmw, blg, or sg)</source>
        <translation>nieznana skala &apos;%1&apos; (brix, cnm, oe, kmw, blg lub sg)</translation>
    </message>
    <message>
        <source>must needs a SCALE (brix, cnm, oe, kmw, blg, or sg) and a VALUE</source>
        <translation>must wymaga skali SCALE (brix, cnm, oe, kmw, blg lub sg) i wartości VALUE</translation>
    </message>
    <message>
        <source>abv needs two readings, OG and FG</source>
        <translation>abv wymaga dwóch odczytów, OG i FG</translation>
    </message>
    <message>
        <source>refractometer needs two readings, ORIGINAL_BRIX and CURRENT_BRIX</source>
        <translation>refractometer wymaga dwóch odczytów, ORIGINAL_BRIX i CURRENT_BRIX</translation>
    </message>
    <message>
        <source>%1 needs --volume LITRES, the wine&apos;s volume</source>
        <translation>%1 wymaga --volume LITRES, objętości wina</translation>
    </message>
    <message>
        <source>%1 needs --ta NOW, the acidity now in g/l as tartaric</source>
        <translation>%1 wymaga --ta NOW, obecnej kwasowości w g/l w przeliczeniu na kwas winowy</translation>
    </message>
    <message>
        <source>%1 needs --to WANTED, the acidity wanted in g/l as tartaric</source>
        <translation>%1 wymaga --to WANTED, żądanej kwasowości w g/l w przeliczeniu na kwas winowy</translation>
    </message>
    <message>
        <source>%1 needs --volume LITRES, the volume of wine A</source>
        <translation>%1 wymaga --volume LITRES, objętości wina A</translation>
    </message>
    <message>
        <source>%1 needs --a VALUE, wine A&apos;s figure</source>
        <translation>%1 wymaga --a VALUE, wartości dla wina A</translation>
    </message>
    <message>
        <source>%1 needs --b VALUE, wine B&apos;s figure</source>
        <translation>%1 wymaga --b VALUE, wartości dla wina B</translation>
    </message>
    <message>
        <source>%1 needs --to VALUE, the blend&apos;s figure</source>
        <translation>%1 wymaga --to VALUE, wartości dla kupażu</translation>
    </message>
    <message>
        <source>%1 needs --quantity alcohol, acid or brix</source>
        <translation>%1 wymaga --quantity alcohol, acid lub brix</translation>
    </message>
    <message>
        <source>%1 needs --wine %VOL, the wine&apos;s alcohol</source>
        <translation>%1 wymaga --wine %VOL, mocy wina</translation>
    </message>
    <message>
        <source>%1 needs --spirit %VOL, the spirit&apos;s alcohol</source>
        <translation>%1 wymaga --spirit %VOL, mocy spirytusu</translation>
    </message>
    <message>
        <source>%1 needs --to %VOL, the alcohol wanted</source>
        <translation>%1 wymaga --to %VOL, żądanej mocy</translation>
    </message>
    <message>
        <source>%1 needs --volume LITRES, the must&apos;s volume</source>
        <translation>%1 wymaga --volume LITRES, objętości moszczu</translation>
    </message>
    <message>
        <source>%1 needs --from SCALE VALUE, the must weight now</source>
        <translation>%1 wymaga --from SCALE VALUE, obecnej cukrowości moszczu</translation>
    </message>
    <message>
        <source>%1 needs --to SCALE VALUE, the must weight wanted</source>
        <translation>%1 wymaga --to SCALE VALUE, żądanej cukrowości moszczu</translation>
    </message>
    <message>
        <source>%1 needs --yan NOW, the YAN measured in mg/l</source>
        <translation>%1 wymaga --yan NOW, zmierzonego YAN w mg/l</translation>
    </message>
    <message>
        <source>%1 needs --to WANTED, the YAN wanted in mg/l</source>
        <translation>%1 wymaga --to WANTED, żądanego YAN w mg/l</translation>
    </message>
    <message>
        <source>unknown acid &apos;%1&apos; (tartaric, malic, citric or lactic)</source>
        <translation>nieznany kwas &apos;%1&apos; (tartaric, malic, citric lub lactic)</translation>
    </message>
    <message>
        <source>unknown acid &apos;%1&apos; (tartaric, sulfuric, malic, citric or meq)</source>
        <translation>nieznany kwas &apos;%1&apos; (tartaric, sulfuric, malic, citric lub meq)</translation>
    </message>
    <message>
        <source>acid needs what to do: convert, raise or lower</source>
        <translation>acid wymaga podania, co zrobić: convert, raise lub lower</translation>
    </message>
    <message>
        <source>unknown acid job &apos;%1&apos; (convert, raise or lower)</source>
        <translation>nieznane zadanie acid &apos;%1&apos; (convert, raise lub lower)</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 g/l, the acidities of wine</source>
        <translation>%1 %2 jest poza zakresem od %3 do %4 g/l, kwasowości spotykanych w winie</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 meq/l, the acidities of wine</source>
        <translation>%1 %2 jest poza zakresem od %3 do %4 meq/l, kwasowości spotykanych w winie</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 %vol</source>
        <translation>%1 %2 jest poza zakresem od %3 do %4 % obj.</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4 mg/l</source>
        <translation>%1 %2 jest poza zakresem od %3 do %4 mg/l</translation>
    </message>
    <message>
        <source>--to %1 is not between --a and --b (%2 and %3): no blend of the two reaches it</source>
        <translation>--to %1 nie leży między --a i --b (%2 i %3): żaden kupaż tych dwóch win tego nie da</translation>
    </message>
    <message>
        <source>acid convert needs VALUE, the acidity</source>
        <translation>acid convert wymaga VALUE, kwasowości</translation>
    </message>
    <message>
        <source>acid lower needs --with khco3 or --with caco3</source>
        <translation>acid lower wymaga --with khco3 albo --with caco3</translation>
    </message>
    <message>
        <source>unknown deacidifier &apos;%1&apos; (khco3 or caco3)</source>
        <translation>nieznany środek odkwaszający &apos;%1&apos; (khco3 lub caco3)</translation>
    </message>
    <message>
        <source>unknown quantity &apos;%1&apos; (alcohol, acid or brix)</source>
        <translation>nieznana wielkość &apos;%1&apos; (alcohol, acid lub brix)</translation>
    </message>
    <message>
        <source>--to %1 is not above --ta %2: acid only raises the acidity</source>
        <translation>--to %1 nie jest wyższe niż --ta %2: kwas może kwasowość tylko podnieść</translation>
    </message>
    <message>
        <source>--to %1 is not below --ta %2: a carbonate only lowers the acidity</source>
        <translation>--to %1 nie jest niższe niż --ta %2: węglan może kwasowość tylko obniżyć</translation>
    </message>
    <message>
        <source>--to %1 is not between --wine %2 and --spirit %3: spirit only raises the alcohol up to its own</source>
        <translation>--to %1 nie leży między --wine %2 i --spirit %3: spirytus podnosi moc wina najwyżej do swojej</translation>
    </message>
    <message>
        <source>the target, %1 °Bx, is not below the must&apos;s weight now, %2 °Bx: water only lowers it</source>
        <translation>cel, %1 °Bx, nie jest poniżej obecnej cukrowości moszczu, %2 °Bx: woda może ją tylko obniżyć</translation>
    </message>
    <message>
        <source>--to %1 is not above --yan %2: a nutrient only adds nitrogen</source>
        <translation>--to %1 nie jest wyższe niż --yan %2: pożywka może azot tylko dodać</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 podano dwa razy</translation>
    </message>
    <message>
        <source>book needs a command: batches, new, add, show, close, export or import</source>
        <translation>book wymaga polecenia: batches, new, add, show, close, export lub import</translation>
    </message>
    <message>
        <source>unknown book command &apos;%1&apos;</source>
        <translation>nieznane polecenie dziennika &apos;%1&apos;</translation>
    </message>
    <message>
        <source>book add takes reading, addition, note or racking</source>
        <translation>book add przyjmuje reading, addition, note lub racking</translation>
    </message>
    <message>
        <source>%1 is not an option of book %2</source>
        <translation>%1 nie jest opcją polecenia book %2</translation>
    </message>
    <message>
        <source>book %1 needs a NAME</source>
        <translation>book %1 wymaga nazwy nastawu (NAME)</translation>
    </message>
    <message>
        <source>book %1 needs a FILE</source>
        <translation>book %1 wymaga pliku (FILE)</translation>
    </message>
    <message>
        <source>book %1 needs a BATCH</source>
        <translation>book %1 wymaga nastawu (BATCH)</translation>
    </message>
    <message>
        <source>%1 %2%3 is outside %4 to %5%3</source>
        <translation>%1 %2%3 jest poza zakresem od %4 do %5%3</translation>
    </message>
    <message>
        <source>--at takes YYYY-MM-DD or YYYY-MM-DDTHH:MM, not &apos;%1&apos;</source>
        <translation>--at przyjmuje datę RRRR-MM-DD lub RRRR-MM-DDTGG:MM, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a text</source>
        <translation>%1 wymaga tekstu</translation>
    </message>
    <message>
        <source>a batch needs a name</source>
        <translation>nastaw musi mieć nazwę</translation>
    </message>
    <message>
        <source>unknown kind &apos;%1&apos; for --kind (red, white, rose, fruit or mead)</source>
        <translation>nieznany rodzaj &apos;%1&apos; dla --kind (red, white, rose, fruit lub mead)</translation>
    </message>
    <message>
        <source>--started takes YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>--started przyjmuje datę RRRR-MM-DD, nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a reading takes one must weight: --sg, --brix, --oe, --kmw or --cnm</source>
        <translation>pomiar przyjmuje jedną cukrowość moszczu: --sg, --brix, --oe, --kmw lub --cnm</translation>
    </message>
    <message>
        <source>--temp is the temperature of a must weight: give --sg, --brix, --oe, --kmw or --cnm with it</source>
        <translation>--temp to temperatura pomiaru cukrowości moszczu: podaj z nią --sg, --brix, --oe, --kmw lub --cnm</translation>
    </message>
    <message>
        <source>a reading needs a must weight, --ph, --ta or --free-so2</source>
        <translation>pomiar wymaga cukrowości moszczu, --ph, --ta lub --free-so2</translation>
    </message>
    <message>
        <source>the must weight %1 is outside 0.980 to 1.150 in gravity, the gravities of must and wine</source>
        <translation>cukrowość moszczu %1 jest poza zakresem gęstości od 0.980 do 1.150, gęstości moszczu i wina</translation>
    </message>
    <message>
        <source>an addition needs --what, --amount and --unit</source>
        <translation>dodatek wymaga --what, --amount i --unit</translation>
    </message>
    <message>
        <source>--amount must be more than 0</source>
        <translation>--amount musi być większe niż 0</translation>
    </message>
    <message>
        <source>unknown unit &apos;%1&apos; for --unit (g, ml, kg, l or tablets)</source>
        <translation>nieznana jednostka &apos;%1&apos; dla --unit (g, ml, kg, l lub tablets)</translation>
    </message>
    <message>
        <source>a note needs --text</source>
        <translation>notatka wymaga --text</translation>
    </message>
    <message>
        <source>a racking needs --volume, the litres after it</source>
        <translation>zlanie wymaga --volume, litrów wina po zlaniu</translation>
    </message>
    <message>
        <source>--book needs a file name</source>
        <translation>--book wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>batch &apos;%1&apos; is closed</source>
        <translation>nastaw &apos;%1&apos; jest zamknięty</translation>
    </message>
    <message>
        <source>book export takes a BATCH or --all</source>
        <translation>book export przyjmuje nastaw (BATCH) lub --all</translation>
    </message>
    <message>
        <source>book export takes --csv or --json</source>
        <translation>book export przyjmuje --csv lub --json</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>nie można odczytać &apos;%1&apos;</translation>
    </message>
    <message>
        <source>there is already a batch &apos;%1&apos;</source>
        <translation>nastaw &apos;%1&apos; już istnieje</translation>
    </message>
    <message>
        <source>At %1 °C by the table for sugar solutions: %2</source>
        <translation>W %1 °C według tabeli dla roztworów cukru: %2</translation>
    </message>
    <message>
        <source>The converter takes %1 to %2 only, so the results below are for %3, not for the corrected reading.</source>
        <translation>Przelicznik przyjmuje tylko od %1 do %2, więc wyniki poniżej są dla %3, a nie dla skorygowanego odczytu.</translation>
    </message>
    <message>
        <source>the reading at %1 °C brought to %2 °C by the table for sugar solutions (NBS C440, Table 110)</source>
        <translation>odczyt w %1 °C sprowadzony do %2 °C według tabeli dla roztworów cukru (NBS C440, tabela 110)</translation>
    </message>
    <message>
        <source>the same by the density of water alone, not used: must expands more than water, the sweeter the more</source>
        <translation>to samo według samej gęstości wody, nieużyte: moszcz rozszerza się bardziej niż woda, i to tym bardziej, im jest słodszy</translation>
    </message>
    <message>
        <source>the converter&apos;s °Bx for %1</source>
        <translation>°Bx z przelicznika dla %1</translation>
    </message>
    <message>
        <source>%1 °Bx + the table&apos;s correction at %2 °C, %3 °Bx</source>
        <translation>%1 °Bx + poprawka z tabeli dla %2 °C, %3 °Bx</translation>
    </message>
    <message>
        <source>%1 °Bx + the table&apos;s correction at %2 °C, %3 °Bx, − its correction at %4 °C, %5 °Bx</source>
        <translation>%1 °Bx + poprawka z tabeli dla %2 °C, %3 °Bx, − poprawka z tabeli dla %4 °C, %5 °Bx</translation>
    </message>
    <message>
        <source>%1 moved as far as the converter&apos;s formulas move from %2 °Bx to %3 °Bx</source>
        <translation>%1 przesunięte o różnicę, jaką wzory przelicznika dają między %2 °Bx a %3 °Bx</translation>
    </message>
    <message>
        <source>%1 moved as far as the converter&apos;s formulas move from specific gravity %2 to %3</source>
        <translation>%1 przesunięte o różnicę, jaką wzory przelicznika dają między ciężarem właściwym %2 a %3</translation>
    </message>
    <message>
        <source>The wine at %1 °C is taken at 20 °C, where the OIV table starts; no published table for wine goes colder. In the cold the pK is lower (Goldberg and Parker, 1985, for water), so a colder wine needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.</source>
        <translation>Wino o temperaturze %1 °C liczone jest jak w 20 °C, od której zaczyna się tabela OIV; żadna opublikowana tabela dla wina nie sięga niżej. W chłodzie pK jest niższe (Goldberg i Parker, 1985, dla wody), więc chłodniejsze wino potrzebuje więcej wolnego SO₂, niż tu podano: około jednej ósmej więcej w 15 °C i około jednej czwartej więcej w 10 °C.</translation>
    </message>
    <message>
        <source>The OIV table starts at 20 °C; for a colder wine the pK is lower (Goldberg and Parker, 1985, for water), so it needs more free SO₂ than shown: about an eighth more at 15 °C, about a quarter more at 10 °C.</source>
        <translation>Tabela OIV zaczyna się od 20 °C; w chłodniejszym winie pK jest niższe (Goldberg i Parker, 1985, dla wody), więc potrzebuje ono więcej wolnego SO₂, niż tu podano: około jednej ósmej więcej w 15 °C i około jednej czwartej więcej w 10 °C.</translation>
    </message>
    <message>
        <source>Terrill fitted his formula on twelve beers of original gravity 1.036 to 1.106, final gravity 1.007 to 1.022, 73 to 91 % fermented; these readings (OG %1, SG %2, %3 % fermented) lie outside them, so the gravity may be off</source>
        <translation>Terrill dopasował swój wzór do dwunastu piw o ciężarze początkowym od 1.036 do 1.106 i końcowym od 1.007 do 1.022, odfermentowanych w 73 do 91 %; te odczyty (OG %1, SG %2, odfermentowanie %3 %) leżą poza nimi, więc ciężar może być niedokładny</translation>
    </message>
    <message>
        <source>%1, %2 below Terrill&apos;s</source>
        <translation>%1, o %2 mniej niż według Terrilla</translation>
    </message>
    <message>
        <source>%1, %2 above Terrill&apos;s</source>
        <translation>%1, o %2 więcej niż według Terrilla</translation>
    </message>
    <message>
        <source>By P. Novotný&apos;s fit (2017), for comparison</source>
        <translation>Według wzoru P. Novotnego (2017), dla porównania</translation>
    </message>
    <message>
        <source>specific gravity now by P. Novotný&apos;s fit</source>
        <translation>ciężar właściwy teraz według wzoru P. Novotnego</translation>
    </message>
    <message>
        <source>Novotný&apos;s fit, 1 + 0.00001335 × %1² − 0.00003239 × %1 × %2 + 0.00002916 × %2² − 0.002421 × %1 + 0.006219 × %2</source>
        <translation>wzór Novotnego, 1 + 0.00001335 × %1² − 0.00003239 × %1 × %2 + 0.00002916 × %2² − 0.002421 × %1 + 0.006219 × %2</translation>
    </message>
    <message>
        <source>%1 %2 °C is outside 10 to 35 °C, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>%1 %2 °C jest poza zakresem od 10 do 35 °C, zakresem tabeli poprawek areometru dla roztworów cukru (NBS C440)</translation>
    </message>
    <message>
        <source>--temp %1 °C is outside 0 to 40 °C; the OIV table of the pK of SO2 holds from 20 to 40 °C, and a colder wine is taken at 20 °C</source>
        <translation>--temp %1 °C jest poza zakresem od 0 do 40 °C; tabela OIV dla pK SO2 obejmuje od 20 do 40 °C, a chłodniejsze wino liczy się jak w 20 °C</translation>
    </message>
    <message>
        <source>must reading %1 is outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>odczyt moszczu %1 jest poza zakresem od 0 do 35 °Bx, zakresem tabeli poprawek areometru dla roztworów cukru (NBS C440)</translation>
    </message>
    <message>
        <source>must reading %1 is %2 °Bx, which is outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>odczyt moszczu %1 to %2 °Bx, a więc poza zakresem od 0 do 35 °Bx, zakresem tabeli poprawek areometru dla roztworów cukru (NBS C440)</translation>
    </message>
    <message>
        <source>half tablets miss: with the tablets rounded to %1 the wine reaches %2 mg/l of free SO₂, not %3 mg/l</source>
        <translation>połówki tabletek chybiają: z tabletkami zaokrąglonymi do %1 wino osiąga %2 mg/l wolnego SO₂, a nie %3 mg/l</translation>
    </message>
    <message>
        <source>instead: add whole tablets: %1; dissolve one more in %2 ml of water and add %3 ml of it; the wine then reaches %4 mg/l</source>
        <translation>zamiast tego: dodaj całe tabletki (%1), a jeszcze jedną rozpuść w %2 ml wody i dodaj %3 ml tego roztworu; wino osiągnie wtedy %4 mg/l</translation>
    </message>
    <message>
        <source>instead: dissolve one tablet in %1 ml of water and add %2 ml of it; the wine then reaches %3 mg/l</source>
        <translation>zamiast tego: rozpuść jedną tabletkę w %1 ml wody i dodaj %2 ml tego roztworu; wino osiągnie wtedy %3 mg/l</translation>
    </message>
    <message>
        <source>%1 %2 is %3 °Bx, outside 0 to 35 °Bx, the range of the table of hydrometer corrections for sugar solutions (NBS C440)</source>
        <translation>%1 %2 to %3 °Bx, a więc poza zakresem od 0 do 35 °Bx, zakresem tabeli poprawek areometru dla roztworów cukru (NBS C440)</translation>
    </message>
    <message>
        <source>OG as read, before the temperature correction</source>
        <translation>OG odczytany, przed korektą temperatury</translation>
    </message>
    <message>
        <source>Must weight as read, before the temperature correction</source>
        <translation>Cukrowość moszczu odczytana, przed korektą temperatury</translation>
    </message>
    <message>
        <source>Refractometer correction factor</source>
        <translation>Współczynnik korekcji refraktometru</translation>
    </message>
    <message>
        <source>%1 °Bx / correction factor %2</source>
        <translation>%1 °Bx / współczynnik korekcji %2</translation>
    </message>
    <message>
        <source>SO2 target is empty: give whole mg/l, 1 to 400</source>
        <translation>docelowe SO2 jest puste: podaj całkowitą liczbę mg/l, od 1 do 400</translation>
    </message>
    <message>
        <source>must value is empty</source>
        <translation>wartość moszczu jest pusta</translation>
    </message>
    <message>
        <source>The target %1 mg/l is outside %2 to %3 mg/l; the table is for %4 mg/l.</source>
        <translation>Wartość %1 mg/l jest poza zakresem od %2 do %3 mg/l; tabela jest dla %4 mg/l.</translation>
    </message>
    <message>
        <source>The must weight %1 is outside %2 to %3 on this scale; the results are for %4.</source>
        <translation>Wartość %1 jest poza zakresem tej skali (od %2 do %3); wyniki są dla %4.</translation>
    </message>
    <message>
        <source>%1 takes a number with a decimal point, not &apos;%2&apos; (with --decimal-comma it takes a comma)</source>
        <translation>%1 przyjmuje liczbę z kropką dziesiętną, nie &apos;%2&apos; (z --decimal-comma przyjmuje przecinek)</translation>
    </message>
    <message>
        <source>%1 %2: there is no such day or time</source>
        <translation>%1 %2: nie ma takiego dnia ani godziny</translation>
    </message>
    <message>
        <source>--decimal-comma and --decimal-point are two separators; give one of them</source>
        <translation>--decimal-comma i --decimal-point to dwa różne separatory; podaj jeden z nich</translation>
    </message>
    <message>
        <source>%1 %2 l is outside %3 to %4 l, the volumes the window takes</source>
        <translation>%1 %2 l jest poza zakresem od %3 do %4 l, jaki przyjmuje okno programu</translation>
    </message>
    <message>
        <source>%1 %2 mg/l is outside %3 to %4 mg/l, the figures the window takes</source>
        <translation>%1 %2 mg/l jest poza zakresem od %3 do %4 mg/l, jaki przyjmuje okno programu</translation>
    </message>
</context>
</TS>
