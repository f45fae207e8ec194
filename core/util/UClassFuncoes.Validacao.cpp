#include "core/util/UClassFuncoes.Validacao.h"

#include "core/util/DigitosVerificadores.h"
#include "core/util/UClassFuncoes.Texto.h"

#include <QHash>
#include <QStringList>

#include <iterator>

using namespace Qt::StringLiterals;

namespace UClassFuncoes::TFuncoes {

namespace {

// GS1 prefix ranges as GS1 publishes them: member organisations and special uses.
constexpr TRangePrefixGTIN prefixosGTIN[] = {
    {0, 19, 0, u"GS1 US"},
    {20, 29, 1, u"Numeração de circulação restrita"},
    {30, 39, 0, u"GS1 US"},
    {40, 49, 1, u"Numeração de circulação restrita"},
    {50, 59, 1, u"Cupons GS1 US"},
    {60, 139, 0, u"GS1 US"},
    {200, 299, 1, u"Numeração de circulação restrita"},
    {300, 379, 0, u"GS1 França"},
    {380, 380, 0, u"GS1 Bulgária"},
    {383, 383, 0, u"GS1 Eslovênia"},
    {385, 385, 0, u"GS1 Croácia"},
    {387, 387, 0, u"GS1 Bósnia-Herzegovina"},
    {389, 389, 0, u"GS1 Montenegro"},
    {400, 440, 0, u"GS1 Alemanha"},
    {450, 459, 0, u"GS1 Japão"},
    {460, 469, 0, u"GS1 Rússia"},
    {470, 470, 0, u"GS1 Quirguistão"},
    {471, 471, 0, u"GS1 Taiwan"},
    {472, 473, 1, u"Reservado"}, // accepted as the program always has
    {474, 474, 0, u"GS1 Estônia"},
    {475, 475, 0, u"GS1 Letônia"},
    {476, 476, 0, u"GS1 Azerbaijão"},
    {477, 477, 0, u"GS1 Lituânia"},
    {478, 478, 0, u"GS1 Uzbequistão"},
    {479, 479, 0, u"GS1 Sri Lanka"},
    {480, 480, 0, u"GS1 Filipinas"},
    {481, 481, 0, u"GS1 Bielorrússia"},
    {482, 482, 0, u"GS1 Ucrânia"},
    {483, 483, 0, u"GS1 Turcomenistão"},
    {484, 484, 0, u"GS1 Moldávia"},
    {485, 485, 0, u"GS1 Armênia"},
    {486, 486, 0, u"GS1 Geórgia"},
    {487, 487, 0, u"GS1 Cazaquistão"},
    {488, 488, 0, u"GS1 Tadjiquistão"},
    {489, 489, 0, u"GS1 Hong Kong"},
    {490, 499, 0, u"GS1 Japão"},
    {500, 509, 0, u"GS1 Reino Unido"},
    {520, 521, 0, u"GS1 Associação Grega"},
    {528, 528, 0, u"GS1 Líbano"},
    {529, 529, 0, u"GS1 Chipre"},
    {530, 530, 0, u"GS1 Albânia"},
    {531, 531, 0, u"GS1 Macedônia do Norte"},
    {535, 535, 0, u"GS1 Malta"},
    {539, 539, 0, u"GS1 Irlanda"},
    {540, 549, 0, u"GS1 Bélgica e Luxemburgo"},
    {560, 560, 0, u"GS1 Portugal"},
    {569, 569, 0, u"GS1 Islândia"},
    {570, 579, 0, u"GS1 Dinamarca"},
    {590, 590, 0, u"GS1 Polônia"},
    {594, 594, 0, u"GS1 Romênia"},
    {599, 599, 0, u"GS1 Hungria"},
    {600, 601, 0, u"GS1 África do Sul"},
    {603, 603, 0, u"GS1 Gana"},
    {604, 604, 0, u"GS1 Senegal"},
    {608, 608, 0, u"GS1 Bahrein"},
    {609, 609, 0, u"GS1 Maurício"},
    {611, 611, 0, u"GS1 Marrocos"},
    {613, 613, 0, u"GS1 Argélia"},
    {615, 615, 0, u"GS1 Nigéria"},
    {616, 616, 0, u"GS1 Quênia"},
    {618, 618, 0, u"GS1 Costa do Marfim"},
    {619, 619, 0, u"GS1 Tunísia"},
    {620, 620, 0, u"GS1 Tanzânia"},
    {621, 621, 0, u"GS1 Síria"},
    {622, 622, 0, u"GS1 Egito"},
    {623, 623, 0, u"GS1 Brunei"},
    {624, 624, 0, u"GS1 Líbia"},
    {625, 625, 0, u"GS1 Jordânia"},
    {626, 626, 0, u"GS1 Irã"},
    {627, 627, 0, u"GS1 Kuwait"},
    {628, 628, 0, u"GS1 Arábia Saudita"},
    {629, 629, 0, u"GS1 Emirados Árabes Unidos"},
    {640, 649, 0, u"GS1 Finlândia"},
    {690, 699, 0, u"GS1 China"},
    {700, 709, 0, u"GS1 Noruega"},
    {729, 729, 0, u"GS1 Israel"},
    {730, 739, 0, u"GS1 Suécia"},
    {740, 740, 0, u"GS1 Guatemala"},
    {741, 741, 0, u"GS1 El Salvador"},
    {742, 742, 0, u"GS1 Honduras"},
    {743, 743, 0, u"GS1 Nicarágua"},
    {744, 744, 0, u"GS1 Costa Rica"},
    {745, 745, 0, u"GS1 Panamá"},
    {746, 746, 0, u"GS1 República Dominicana"},
    {750, 750, 0, u"GS1 México"},
    {754, 755, 0, u"GS1 Canadá"},
    {759, 759, 0, u"GS1 Venezuela"},
    {760, 769, 0, u"GS1 Suíça"},
    {770, 771, 0, u"GS1 Colômbia"},
    {773, 773, 0, u"GS1 Uruguai"},
    {775, 775, 0, u"GS1 Peru"},
    {777, 777, 0, u"GS1 Bolívia"},
    {778, 779, 0, u"GS1 Argentina"},
    {780, 780, 0, u"GS1 Chile"},
    {784, 784, 0, u"GS1 Paraguai"},
    {786, 786, 0, u"GS1 Equador"},
    {789, 790, 0, u"GS1 Brasil"},
    {800, 839, 0, u"GS1 Itália"},
    {840, 849, 0, u"GS1 Espanha"},
    {850, 850, 0, u"GS1 Cuba"},
    {858, 858, 0, u"GS1 Eslováquia"},
    {859, 859, 0, u"GS1 República Tcheca"},
    {860, 860, 0, u"GS1 Sérvia"},
    {865, 865, 0, u"GS1 Mongólia"},
    {867, 867, 0, u"GS1 Coreia do Norte"},
    {868, 869, 0, u"GS1 Turquia"},
    {870, 879, 0, u"GS1 Países Baixos"},
    {880, 880, 0, u"GS1 Coreia do Sul"},
    {884, 884, 0, u"GS1 Camboja"},
    {885, 885, 0, u"GS1 Tailândia"},
    {888, 888, 0, u"GS1 Singapura"},
    {890, 890, 0, u"GS1 Índia"},
    {893, 893, 0, u"GS1 Vietnã"},
    {896, 896, 0, u"GS1 Paquistão"},
    {899, 899, 0, u"GS1 Indonésia"},
    {900, 919, 0, u"GS1 Áustria"},
    {930, 939, 0, u"GS1 Austrália"},
    {940, 949, 0, u"GS1 Nova Zelândia"},
    {950, 950, 1, u"GS1 Global Office"},
    {951, 951, 1, u"GS1 Global Office: EPC"},
    {955, 955, 0, u"GS1 Malásia"},
    {958, 958, 0, u"GS1 Macau"},
    {960, 969, 1, u"GS1 Global Office: GTIN-8"},
    {977, 977, 1, u"Publicações seriadas (ISSN)"},
    {978, 979, 1, u"Livros (ISBN)"},
    {980, 980, 1, u"Recibos de devolução"},
    {981, 984, 1, u"Cupons em moeda comum"},
    {990, 999, 1, u"Cupons"},
};

const char16_t *const estados[][2] = {
    {u"AC", u"Acre"},
    {u"AL", u"Alagoas"},
    {u"AP", u"Amapá"},
    {u"AM", u"Amazonas"},
    {u"BA", u"Bahia"},
    {u"CE", u"Ceará"},
    {u"DF", u"Distrito Federal"},
    {u"ES", u"Espírito Santo"},
    {u"GO", u"Goiás"},
    {u"MA", u"Maranhão"},
    {u"MT", u"Mato Grosso"},
    {u"MS", u"Mato Grosso do Sul"},
    {u"MG", u"Minas Gerais"},
    {u"PA", u"Pará"},
    {u"PB", u"Paraíba"},
    {u"PR", u"Paraná"},
    {u"PE", u"Pernambuco"},
    {u"PI", u"Piauí"},
    {u"RJ", u"Rio de Janeiro"},
    {u"RN", u"Rio Grande do Norte"},
    {u"RS", u"Rio Grande do Sul"},
    {u"RO", u"Rondônia"},
    {u"RR", u"Roraima"},
    {u"SC", u"Santa Catarina"},
    {u"SP", u"São Paulo"},
    {u"SE", u"Sergipe"},
    {u"TO", u"Tocantins"},
};

// Microsoft's and Google's Brazilian web-mail domains, unless the settings say otherwise.
QString &dominiosHotmail()
{
    static QString lista = u"@hotmail.com.br @live.com.br @outlook.com.br"_s;
    return lista;
}

QString &dominiosGmail()
{
    static QString lista = u"@gmail.com.br"_s;
    return lista;
}

bool soDigitosValidacao(QStringView pTexto)
{
    for (const QChar c : pTexto)
        if (!DigitosVerificadores::valorDigito(c))
            return false;
    return !pTexto.isEmpty();
}

bool tamanhoGTIN(qsizetype pTamanho)
{
    return pTamanho == 8 || pTamanho == 12 || pTamanho == 13 || pTamanho == 14;
}

// A search inside a text never finds the empty text, as callers have always seen it.
bool ocorreEm(const QString &pProcurado, const QString &pTexto)
{
    return !pProcurado.isEmpty() && pTexto.contains(pProcurado);
}

// The address from its first "@" (all of it without one) searched inside a domain list.
bool dominioNaLista(const QString &pEmail, const QString &pLista)
{
    const qsizetype arroba = pEmail.indexOf(u'@');
    return ocorreEm(arroba < 0 ? pEmail : pEmail.sliced(arroba), pLista);
}

bool parteEmailValida(QStringView pParte)
{
    for (const QChar c : pParte) {
        const bool letraOuDigito =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        if (!letraOuDigito && !QStringView(u"+-._").contains(c))
            return false;
    }
    return true;
}

} // namespace

std::span<const TRangePrefixGTIN> TabelaPrefixosGTIN()
{
    return prefixosGTIN;
}

bool ValidaCNPJCPF(const QString &pCNPJCPF, const QString &pTipoPessoa)
{
    return DigitosVerificadores::cpfCnpjSemPontuacao(pCNPJCPF, pTipoPessoa == u"J"_s);
}

bool validaCodigoEAN(const QString &pCodigo)
{
    if (!soDigitosValidacao(pCodigo) || !tamanhoGTIN(pCodigo.size()))
        return false;
    // The digit next to the check digit always weighs 3, alternating with 1 leftwards.
    int soma = 0;
    int peso = 3;
    for (qsizetype i = pCodigo.size() - 2; i >= 0; --i) {
        soma += *DigitosVerificadores::valorDigito(pCodigo[i]) * peso;
        peso = 4 - peso;
    }
    return (10 - soma % 10) % 10 == *DigitosVerificadores::valorDigito(pCodigo.back());
}

bool validaPrefixoEANNacional(const QString &pCodigo)
{
    const QString codigo = pCodigo.trimmed();
    return codigo.startsWith(u"789"_s) || codigo.startsWith(u"790"_s);
}

bool ValidaPrefixoGS1(const QString &pCodigo)
{
    const QString codigo = pCodigo.trimmed();
    if (!tamanhoGTIN(codigo.size()) || !soDigitosValidacao(codigo) || codigo.startsWith(u"00000"_s))
        return false;
    // Internal and restricted numbering.
    for (const auto prefixo : {u"00001", u"0001", u"0009", u"00009", u"99"})
        if (codigo.startsWith(QStringView(prefixo)))
            return true;
    const QString quatorze = QString(14 - codigo.size(), u'0') + codigo;
    const bool gtin8 = quatorze.startsWith(u"000000"_s);
    const int prefixo = QStringView(quatorze).mid(gtin8 ? 6 : 1, 3).toInt();
    if (prefixo == 0)
        return false;
    for (const TRangePrefixGTIN &faixa : prefixosGTIN)
        if (prefixo >= faixa.fxPrefixIni && prefixo <= faixa.fxPrefixFim)
            return true;
    return false;
}

bool validaEmail(const QString &pEmail)
{
    const qsizetype arroba = pEmail.indexOf(u'@');
    if (arroba <= 0)
        return false;
    const QStringView usuario = QStringView(pEmail).first(arroba);
    const QStringView dominio = QStringView(pEmail).sliced(arroba + 1);
    if (dominio.size() < 5)
        return false;
    const qsizetype ponto = dominio.indexOf(u'.');
    if (ponto < 0 || ponto > dominio.size() - 3)
        return false;
    return parteEmailValida(usuario) && parteEmailValida(dominio);
}

bool validaEmailHotmail(const QString &pEmail)
{
    return dominioNaLista(pEmail, dominiosHotmail());
}

bool validaEmailGmail(const QString &pEmail)
{
    return dominioNaLista(pEmail, dominiosGmail());
}

bool validaSMTPHotmail(const QString &pSMTP)
{
    return pSMTP.contains(u"hotmail"_s) || pSMTP.contains(u"outlook"_s);
}

void DefineDominiosHotmail(const QString &pLista)
{
    dominiosHotmail() = pLista;
}

void DefineDominiosGmail(const QString &pLista)
{
    dominiosGmail() = pLista;
}

bool VerificaUtilizacaoCEST(const QString &pCSOSN, const QString &pCST, bool pSimplesNacional)
{
    if (pSimplesNacional) {
        const QString csosn = pCSOSN.size() == 4 ? pCSOSN.sliced(1) : pCSOSN;
        return QStringList{u"201"_s, u"202"_s, u"203"_s, u"500"_s, u"900"_s}.contains(csosn);
    }
    const QString cst = pCST.size() == 3 ? pCST.sliced(1) : pCST;
    return QStringList{u"10"_s, u"30"_s, u"60"_s, u"70"_s, u"90"_s}.contains(cst);
}

bool validaEstadoCidadeSUFRAMA(const QString &pEstado, const QString &pMunicipio, bool pSoEstado)
{
    static const QHash<QString, QString> nomes{{u"ACRE"_s, u"AC"_s},    {u"AMAZONAS"_s, u"AM"_s},
                                               {u"RORAIMA"_s, u"RR"_s}, {u"AMAPA"_s, u"AP"_s},
                                               {u"AMAPÁ"_s, u"AP"_s},   {u"RONDONIA"_s, u"RO"_s},
                                               {u"RONDÔNIA"_s, u"RO"_s}};
    QString estado = pEstado.toUpper();
    estado = nomes.value(estado, estado);
    if (!QStringList{u"AC"_s, u"AM"_s, u"RO"_s, u"AP"_s, u"RR"_s}.contains(estado))
        return false;
    if (pSoEstado || estado != u"AP"_s)
        return true;
    // In Amapá only Macapá and Santana, by IBGE code or by name.
    const QString municipio = pMunicipio.toUpper();
    return QStringList{u"1600303"_s, u"1600600"_s, u"MACAPA"_s, u"MACAPÁ"_s, u"SANTANA"_s}.contains(
        municipio);
}

bool ValidaNumeroNaoPermitido(const QString &pCodGerado, const QString &pCodComparado,
                              int pQtdeCaracter)
{
    static const QString proibidos =
        u"00000000, 11111111, 22222222, 33333333, 44444444, 55555555, 66666666, 77777777, "
        "88888888, 99999999, 12345678, 23456789, 34567890, 45678901, 56789012, 67890123, "
        "78901234, 89012345, 90123456, 01234567"_s;
    const QString codigo = StrZero(pCodGerado, pQtdeCaracter);
    return !ocorreEm(codigo, proibidos) && codigo != pCodComparado;
}

QString RetornaNomeEstado(const QString &pUF, bool pUpperCase)
{
    for (const auto &estado : estados)
        if (pUF == QStringView(estado[0])) {
            const QString nome = QString::fromUtf16(estado[1]);
            return pUpperCase ? nome.toUpper() : nome;
        }
    return {};
}

} // namespace UClassFuncoes::TFuncoes
