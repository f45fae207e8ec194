#pragma once
// Free routines of the fiscal-document code: the 44-digit access key, the codes the NF-e layout
// checks, the signature skeleton, element look-ups in XML text, municipality look-ups and the
// UTC offset of a state.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace RUDiDFeUtil {

/// A code below 10^Digitos - 1 from the operating system's generator (the key's only secret),
/// drawn again until CodigoNumericoAceito holds.
int GerarCodigoNumericoDFe(int Numero, int Digitos = 8);
/// Valor differs from Numero and from the 20 forbidden codes of that length.
bool CodigoNumericoAceito(int Valor, int Numero, int Digitos);

/// 44 digits; a code of 0 or -1 is drawn. With a site digit the code has 7 digits.
QString MontarChaveAcesso(int AUF, const QDate &ADataEmissao, const QString &ACNPJ, int AModelo,
                          int ASerie, int ANumero, int ATipoEmissao, int ACodigo,
                          std::optional<int> ASiteAutoriz = std::nullopt);
/// True only for exactly 43 digits; Digito is 0 when there are fewer.
bool DigitoChaveCalculado(const QString &Texto, int &Digito);
bool ValidaChaveAcessoDFe(const QString &Chave);
QString ModeloDaChave(const QString &Chave);
int UFDaChave(const QString &Chave);
int SerieDaChave(const QString &Chave);
int ExtraiCodigoNumericoChave(const QString &Chave);
int TipoEmissaoDaChave(const QString &Chave);
int DigitoDaChave(const QString &Chave);
QString DocumentoDaChave(const QString &Chave);

bool ValidaAAMM(const QString &Texto);
bool ValidaCodigoUF(int Codigo);
bool ValidaUF(const QString &UF);
bool ValidaCodigoMunicipio(int Codigo);
QString CalculaDigitoCodigoMunicipio(const QString &Codigo);
/// 1 not in the central bank's country table, 0 listed with a right check digit, -1 listed
/// with a wrong one.
qint16 ValidaCodigoPais(int Codigo);
bool ItemListaServicosValido(const QString &Codigo);
bool NumeroREValido(const QString &Texto);
bool ValidaNumeroDrawback(const QString &Texto);
bool NumeroRECOPIValido(const QString &Texto);
bool CodigoNVEValido(const QString &Texto);
bool ISUFValida(const QString &Texto);
bool ModeloReferenciadoValido(int Modelo, double Versao);
bool CNPJValido(const QString &CNPJ);
bool CPFValido(const QString &CPF);
bool CNPJouCPFValido(const QString &Documento);
bool ValidaInscricaoEstadual(const QString &IE, const QString &UF);
bool GTINValido(const QString &GTIN);
bool PrefixoGTINValido(const QString &GTIN);
bool TextoNumerico(const QString &Texto);
bool XmlAssinado(const QString &Xml);

enum class TDigestAlgorithm { dgstSHA1, dgstSHA256, dgstSHA512 };

QString MontarAssinaturaVazia(const QString &URI, bool IncluirX509 = true,
                              const QString &AtributosAssinatura = {},
                              const QString &AtributosValor = {},
                              TDigestAlgorithm Digest = TDigestAlgorithm::dgstSHA1);
/// Raises ERUDiDFeException when the value has no opening or closing quote.
QString ExtraiURIDoXML(const QString &Xml, const QString &Elemento = {},
                       const QString &AtributoId = QStringLiteral("Id"));
QString RetornaGrupoComNameSpace(const QString &Xml, const QString &Elemento,
                                 const QString &Namespace);
/// The content of the first element of that name (letter case ignored, any namespace prefix),
/// trimmed; with MantemChave, the element with its own tags. Empty when there is none.
QString SepararDados(const QString &Texto, const QString &Chave, bool MantemChave = false);
QString GerarHashCSRT(const QString &CSRT, const QString &Chave);

/// The cache file of the municipality table: "RUDiIBGE.txt" in ArquivoCache, or in the
/// application folder when that is empty. A file there holding "codigo;municipio" lines replaces
/// the table built into the program; the table of each file is read once per run.
QString ArquivoTabelaMunicipios(const QString &ArquivoCache = {});
/// False when the code is unknown; with Levantar an unknown code raises ERUDiDFeException.
bool BuscarMunicipioPorCodigo(int Codigo, QString &UF, QString &Municipio,
                              const QString &ArquivoCache = {}, bool Levantar = false);
/// 0 when no municipality of that name (accents and case ignored) lies in the state.
int BuscarCodigoMunicipio(const QString &Cidade, const QString &UF,
                          const QString &ArquivoCache = {});

/// "AC" .. "TO" and "EX" for an IBGE code (90 and 91 are "DF"); empty for another code.
QString CodigoUFParaUF(int Codigo);
int UFParaCodigoUF(const QString &UF);
/// The state's offset from UTC at that moment, "-03:00"; codes 90 and 91 count as DF.
QString FusoHorarioDaUF(int CodigoUF, const QDateTime &Momento);

/// Base64 text of the bytes, in one line.
QString CodificarBase64(const QByteArray &pDados);
/// None when the text is not Base64 (white space between the groups is allowed).
std::optional<QByteArray> DecodificarBase64(const QString &pTexto);
/// The bytes in gzip format (the DF-e distribution's compressed documents).
QByteArray CompactarGZip(const QByteArray &pDados);
/// The bytes of gzip or zlib data; raises ERUDiDFeException for damaged data or for a result
/// past pLimite bytes.
QByteArray DescompactarGZip(const QByteArray &pDados, qsizetype pLimite = 64 * 1024 * 1024);

} // namespace RUDiDFeUtil
